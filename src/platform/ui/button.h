#pragma once
// A pressable widget. A press counts when the pointer goes down and comes up inside the button's
// rectangle while it is interactable (and no scroll drag took the press over); then every
// listener runs, in the order added. While held the button's graphic shows the pressed tint; a
// button that is not interactable shows the disabled tint and ignores presses, though it still
// covers the world behind it.

#include <functional>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class Graphic;

class Button : public Component {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  bool interactable() const { return interactable_; }
  void interactable(bool value);

  // The graphic tinted to show the state; by default the object's own.
  Graphic* targetGraphic() const;
  void targetGraphic(Graphic* graphic);
  Color pressedTint() const { return pressedTint_; }
  void pressedTint(Color value) { pressedTint_ = value; }
  Color disabledTint() const { return disabledTint_; }
  void disabledTint(Color value) { disabledTint_ = value; }

  bool isPressed() const { return pressed_; }
  // Runs the listeners, as a completed press does. A listener may add or remove listeners; the
  // change applies to the next press.
  void Press();

  void Awake() override;
  void OnDisable() override;

 private:
  friend class EventSystem;
  void pressed(bool value);
  void ShowState();

  std::vector<std::function<void()>> listeners_;
  Handle<Graphic> targetGraphic_;
  Color pressedTint_{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
  bool interactable_ = true;
  bool pressed_ = false;
};
