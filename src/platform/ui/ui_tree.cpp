/*
 * Lists the active interface objects in drawing order, each with the rectangle it is clipped to,
 * and finds the one under a point. Walk records a parent before its children, so later elements
 * lie on top, and HitTest depends on that order when it searches from the back.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/ui_environment.h"

namespace {
void Walk(SceneObject& object, ScreenRect clip, std::vector<UiElement>& out) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  // Recorded before the clip is narrowed: a scroll area is cut only by the areas around it, its
  // children by its own rectangle too. The clip is passed by value, so siblings are unaffected.
  out.push_back({&object, clip});
  if (auto* scroll = object.GetComponent<ScrollArea>(); scroll && scroll->enabled()) {
    if (auto* rect = object.GetComponent<UiRect>()) clip = Intersect(clip, rect->screenRect());
  }
  for (const Transform* child : object.transform().children()) {
    // A nested canvas is drawn in its own place of the canvas order.
    if (child->object().GetComponent<Canvas>()) continue;
    Walk(child->object(), clip, out);
  }
}

ScreenRect WholeScreen() {
  const Vec2 screen = ui_environment::ScreenSize();
  return {0, 0, screen.x, screen.y};
}

template <class T>
bool HasEnabled(const SceneObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->enabled();
}

bool TakesPointer(const SceneObject& object) {
  if (HasEnabled<Button>(object) || HasEnabled<ScrollArea>(object)) return true;
  const Graphic* graphic = object.GetComponent<Graphic>();
  // A graphic that is not a raycast target lets the point through to whatever lies beneath.
  return graphic && graphic->enabled() && graphic->raycastTarget();
}
}  // namespace

namespace ui_tree {

std::vector<UiElement> Collect() {
  std::vector<UiElement> elements;
  for (Canvas* canvas : Canvas::InDrawingOrder()) Walk(canvas->object(), WholeScreen(), elements);
  return elements;
}

void CollectCanvas(Canvas& canvas, std::vector<UiElement>& elements) {
  // Emptying the caller's vector keeps its capacity for reuse.
  elements.clear();
  Walk(canvas.object(), WholeScreen(), elements);
}

SceneObject* HitTest(const std::vector<UiElement>& elements, Vec2 point) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const UiRect* rect = it->object->GetComponent<UiRect>();
    if (!rect || !TakesPointer(*it->object)) continue;
    // A child scrolled out of its viewport still has its full rectangle; the clip test keeps it
    // from being hit there.
    if (Contains(it->clip, point) && rect->ContainsScreenPoint(point)) return it->object;
  }
  return nullptr;
}

}  // namespace ui_tree
