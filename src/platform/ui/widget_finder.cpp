/*
 * Turns a widget's name into the middle of its on-screen rectangle. With a root object given, the
 * active part of its subtree is searched depth-first; otherwise the world is asked and the result
 * is then tested for being active. An object without a UiRect gives no point.
 */
#include "platform/ui/widget_finder.h"

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/ui_rect.h"

namespace {
const SceneObject* FindShown(const Transform& transform, const std::string& name) {
  const SceneObject& object = transform.object();
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  // Children are tried in order, so of two shown widgets with the same name the first one reached
  // wins.
  for (const Transform* child : transform.children()) {
    if (const SceneObject* found = FindShown(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

std::optional<Vec2> WidgetCentre(const std::string& name, const SceneObject* within) {
  const SceneObject* widget = nullptr;
  if (within) {
    widget = FindShown(within->transform(), name);
  } else if (const SceneObject* found = World::current().Find(name)) {
    widget = found->activeInHierarchy() ? found : nullptr;
  }
  const UiRect* rect = widget ? widget->GetComponent<UiRect>() : nullptr;
  if (!rect) return std::nullopt;
  const ScreenRect area = rect->screenRect();
  return Vec2{area.x + area.width / 2, area.y + area.height / 2};
}
