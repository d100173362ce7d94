#include "platform/ui/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace {
// Below this speed (reference units per second) a glide stops.
constexpr float kRestSpeed = 1;
// How fast the drag speed follows the pointer's (per second).
constexpr float kVelocityBlend = 10;

float Top(const UiRect::Frame& f) {
  return f.origin.y + f.scale.y * f.size.y;
}
float Bottom(const UiRect::Frame& f) {
  return f.origin.y;
}
}  // namespace

void ScrollArea::Awake() {
  if (!object().GetComponent<UiRect>()) object().AddComponent<UiRect>();
}

ScrollArea::Limits ScrollArea::limits() const {
  const UiRect* content = content_.get();
  const UiRect* view = object().GetComponent<UiRect>();
  if (!content || !view) return {};
  const UiRect::Frame c = content->frame();
  const UiRect::Frame v = view->frame();
  const float toTop = Top(v) - Top(c);           // moving by this aligns the tops
  const float toBottom = Bottom(v) - Bottom(c);  // moving by this aligns the bottoms
  if (toTop > toBottom) return {toTop, toTop};   // shorter than the viewport: pinned to the top
  return {toTop, toBottom};
}

float ScrollArea::MoveContent(float canvasDelta) {
  UiRect* content = content_.get();
  if (!content) return 0;
  const Limits range = limits();
  // Content already outside its limits (it grew or shrank) is brought back as well.
  const float clamped = std::clamp(canvasDelta, range.down, range.up);
  const float parentScale = content->parentFrame().scale.y;
  if (parentScale == 0 || clamped == 0) return 0;
  Vec2 position = content->anchoredPosition();
  position.y += clamped / parentScale;
  content->anchoredPosition(position);
  return clamped;
}

void ScrollArea::ScrollBy(float delta) {
  MoveContent(delta);
}

void ScrollArea::BeginDrag() {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollArea::Drag(Vec2 screenDelta) {
  const float scale = Canvas::scaleFactor();
  if (scale <= 0) return;
  const float moved = MoveContent(-screenDelta.y / scale);
  // Smoothed over the last few frames, so a frame without movement (the release often comes in
  // one) does not stop a flick, while holding still for a moment does.
  const float dt = Time::unscaledDeltaTime();
  if (dt > 0) velocity_ = math::Lerp(velocity_, moved / dt, std::min(1.0f, dt * kVelocityBlend));
}

void ScrollArea::EndDrag() {
  dragging_ = false;
  if (!inertia_) velocity_ = 0;
}

void ScrollArea::Update() {
  if (dragging_) return;
  const float dt = Time::unscaledDeltaTime();
  if (std::fabs(velocity_) >= kRestSpeed && dt > 0) {
    velocity_ *= std::pow(decelerationRate_, dt);
    if (MoveContent(velocity_ * dt) == 0) velocity_ = 0;
  } else {
    velocity_ = 0;
    MoveContent(0);
  }
}
