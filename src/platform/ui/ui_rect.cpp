/*
 * Works out where widgets lie by climbing the transform tree: frame() asks parentFrame(), which
 * calls frame() on the nearest ancestor rectangle, until a canvas or the root ends the recursion.
 * No result is stored here, so each query follows the current anchors, scales and canvas size.
 * Layout runs in canvas units, and the screen functions convert to and from pixels at the edges.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_environment.h"

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}
Vec2 Div(Vec2 a, Vec2 b) {
  // An axis with a zero divisor yields 0, so a parent collapsed to zero scale does not put
  // infinities into a position.
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0};
}
}  // namespace

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet get a width or height of 0, never a negative one, so callers can
  // test for emptiness.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Vec2 CanvasToScreen(Vec2 canvasPoint) {
  const float scale = Canvas::scaleFactor();
  // At scale 2 in a window 1000 pixels high, canvas point (10, 100) becomes pixel (20, 800).
  return {canvasPoint.x * scale, ui_environment::ScreenSize().y - canvasPoint.y * scale};
}

Vec2 ScreenToCanvas(Vec2 screenPoint) {
  const float scale = Canvas::scaleFactor();
  if (scale <= 0) return {};
  return {screenPoint.x / scale, (ui_environment::ScreenSize().y - screenPoint.y) / scale};
}

void UiRect::Stretch() {
  anchorMin({0, 0});
  anchorMax({1, 1});
  sizeDelta({0, 0});
  anchoredPosition({0, 0});
}

UiRect::Frame UiRect::CanvasFrame() {
  return Frame{{0, 0}, {1, 1}, Canvas::size()};
}

UiRect::Frame UiRect::parentFrame() const {
  if (object().GetComponent<Canvas>()) return CanvasFrame();
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    // The canvas is tested before the rectangle, so a canvas object's own UiRect values never
    // affect its children. Ancestors with neither component are passed over, and their scale does
    // not count.
    if (t->object().GetComponent<Canvas>()) return CanvasFrame();
    if (const UiRect* rect = t->object().GetComponent<UiRect>()) return rect->frame();
  }
  return CanvasFrame();
}

Vec2 UiRect::PivotInParent(const Frame& parent) const {
  const Vec2 boxMin = Mul(parent.size, anchorMin_);
  const Vec2 boxMax = Mul(parent.size, anchorMax_);
  // In a parent 200 wide, anchors 0.25 and 0.75 span 50 to 150; a pivot of 0.5 gives 100, and an
  // anchoredPosition of 10 makes it 110.
  return boxMin + Mul(boxMax - boxMin, pivot_) + anchoredPosition_;
}

Vec2 UiRect::size() const {
  if (object().GetComponent<Canvas>()) return Canvas::size();
  const Frame parent = parentFrame();
  return Mul(parent.size, anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect::Frame UiRect::frame() const {
  if (object().GetComponent<Canvas>()) return CanvasFrame();
  const Frame parent = parentFrame();
  const Vec3 s3 = transform().localScale();
  const Vec2 scale{s3.x, s3.y};
  const Vec2 ownSize = Mul(parent.size, anchorMax_ - anchorMin_) + sizeDelta_;
  // Scaling about the pivot: with the pivot at 110, size 100, pivot fraction 0.5 and scale 2, the
  // corner is 110 - 100 = 10 and the far edge 210, so the pivot stays put.
  const Vec2 lowerLeftInParent = PivotInParent(parent) - Mul(Mul(ownSize, pivot_), scale);
  return Frame{parent.ToCanvas(lowerLeftInParent), Mul(parent.scale, scale), ownSize};
}

ScreenRect UiRect::screenRect() const {
  const Frame f = frame();
  const Vec2 a = CanvasToScreen(f.ToCanvas({0, 0}));
  const Vec2 b = CanvasToScreen(f.ToCanvas(f.size));
  // The y flip, or a negative scale, can swap the two corners, so they are sorted to keep width
  // and height from going negative.
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.x, b.x) - left, std::max(a.y, b.y) - top};
}

Vec2 UiRect::screenPivot() const {
  const Frame f = frame();
  return CanvasToScreen(f.ToCanvas(Mul(f.size, pivot_)));
}

void UiRect::SetScreenPosition(Vec2 screenPoint) {
  const Frame parent = parentFrame();
  const Vec2 target = Div(ScreenToCanvas(screenPoint) - parent.origin, parent.scale);
  // Shifts by the gap between the target and the present pivot, both in the parent's local units,
  // which leaves anchors, pivot and size alone.
  anchoredPosition(anchoredPosition_ + (target - PivotInParent(parent)));
}

Vec3 UiRect::worldPosition() const {
  Vec3 world = ui_environment::ScreenToWorld(screenPivot());
  world.z = 0;
  return world;
}

void UiRect::SetWorldPosition(Vec3 world) {
  SetScreenPosition(ui_environment::WorldToScreen(world));
}

Canvas* UiRect::canvas() const {
  return object().GetComponentInParent<Canvas>();
}

SceneObject& CreateRectObject(const std::string& name, SceneObject& parent, Vec2 anchor,
                              Vec2 position, Vec2 size) {
  SceneObject& object = SceneObject::Create(name, &parent);
  auto& rect = object.AddComponent<UiRect>();
  rect.Anchor(anchor);
  // The pivot keeps its default of (0.5, 0.5), so this places the centre of the new widget.
  rect.anchoredPosition(position);
  rect.sizeDelta(size);
  return object;
}
