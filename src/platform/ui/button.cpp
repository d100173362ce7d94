/*
 * Turns the interactable and pressed flags into a tint on the target graphic, with disabled
 * winning over pressed.
 */
#include "platform/ui/button.h"

#include "platform/core/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

void Button::Awake() {
  if (!object().GetComponent<UiRect>()) object().AddComponent<UiRect>();
  if (!targetGraphic_) targetGraphic_ = object().GetComponent<Graphic>();
  ShowState();
}

void Button::OnDisable() {
  // The release then finds isPressed() false, so a button disabled while held does not click.
  pressed(false);
}

void Button::interactable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  ShowState();
}

Graphic* Button::targetGraphic() const {
  return targetGraphic_.get();
}

void Button::targetGraphic(Graphic* graphic) {
  // Without this reset the old graphic would keep the pressed or disabled look.
  if (Graphic* old = targetGraphic_.get()) old->tint({});
  targetGraphic_ = graphic;
  ShowState();
}

void Button::pressed(bool value) {
  pressed_ = value;
  ShowState();
}

void Button::ShowState() {
  Graphic* graphic = targetGraphic_.get();
  if (!graphic) return;
  if (!interactable_) {
    graphic->tint(disabledTint_);
  } else {
    graphic->tint(pressed_ ? pressedTint_ : Color{});
  }
}

void Button::Press() {
  // A listener that changes listeners_ would invalidate an iteration over the member itself.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}
