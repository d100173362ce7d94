/*
 * Gives an object's world position, preferring its interface rectangle's over its transform's.
 */
#include "effects/world_point.h"

#include "platform/scene_object.h"
#include "platform/ui_rect.h"

Vec3 WorldPointOf(const SceneObject& object) {
  if (const auto* rect = object.GetComponent<UiRect>()) return rect->worldPosition();
  return object.transform().position();
}
