/*
 * A UiRect, when present, decides the point; otherwise the transform's position does.
 */
#include "play/effects/world_point.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_rect.h"

Vec3 WorldPointOf(const SceneObject& object) {
  if (const auto* rect = object.GetComponent<UiRect>()) return rect->worldPosition();
  return object.transform().position();
}
