/*
 * Multiplies colour by tint per channel, and adds the layout rectangle in Awake or at the first
 * rect() call if the object still lacks one.
 */
#include "platform/ui/graphic.h"

#include "platform/core/scene_object.h"

Color Graphic::drawColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

void Graphic::Awake() {
  if (!object().GetComponent<UiRect>()) object().AddComponent<UiRect>();
}

UiRect& Graphic::rect() {
  if (UiRect* existing = object().GetComponent<UiRect>()) return *existing;
  return object().AddComponent<UiRect>();
}

const UiRect& Graphic::rect() const {
  return const_cast<Graphic*>(this)->rect();
}
