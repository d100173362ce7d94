/*
 * Flattens the canvases into one list from back to front, and finds the target of a press by
 * reading that list from its end. A clip rectangle travels down the recursion, starting as the
 * whole screen and shrinking at each enabled ScrollArea, and is stored with each element so that a
 * hit test need not look at its parents. The list holds plain object pointers, so it must not be
 * used after those objects are gone.
 */
#include "platform/ui_tree.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/graphic.h"
#include "platform/scene_object.h"
#include "platform/scroll_area.h"
#include "platform/ui_environment.h"

namespace {
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not overlap get a size of zero, not a negative one: spans 0 to 10 and 20 to
  // 30 give left 20, right 10, width 0.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void Walk(SceneObject& object, ScreenRect clip, std::vector<UiElement>& out) {
  // Leaving here skips the whole subtree as well.
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  out.push_back({&object, clip});
  if (auto* scroll = object.GetComponent<ScrollArea>(); scroll && scroll->enabled()) {
    // The area itself is already listed with its parent's clip; only its children are cut.
    if (auto* rect = object.GetComponent<UiRect>()) clip = Intersect(clip, rect->screenRect());
  }
  for (const Transform* child : object.transform().children()) {
    // A nested canvas is drawn in its own place of the canvas order.
    if (child->object().GetComponent<Canvas>()) continue;
    Walk(child->object(), clip, out);
  }
}

template <class T>
bool HasEnabled(const SceneObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->enabled();
}

bool TakesPointer(const SceneObject& object) {
  if (HasEnabled<Button>(object) || HasEnabled<ScrollArea>(object)) return true;
  const Graphic* graphic = object.GetComponent<Graphic>();
  return graphic && graphic->enabled() && graphic->raycastTarget();
}
}  // namespace

namespace ui_tree {

std::vector<UiElement> Collect() {
  std::vector<UiElement> elements;
  const Vec2 screen = ui_environment::ScreenSize();
  const ScreenRect whole{0, 0, screen.x, screen.y};
  for (Canvas* canvas : Canvas::InDrawingOrder()) Walk(canvas->object(), whole, elements);
  return elements;
}

SceneObject* HitTest(const std::vector<UiElement>& elements, Vec2 point) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const UiRect* rect = it->object->GetComponent<UiRect>();
    if (!rect || !TakesPointer(*it->object)) continue;
    if (it->clip.Contains(point) && rect->ContainsScreenPoint(point)) return it->object;
  }
  return nullptr;
}

}  // namespace ui_tree
