#pragma once
// A vertically scrolling viewport: its object's rectangle is the visible window, `content` a
// child rectangle moved up and down by dragging (and, after a flick, by inertia that runs on real
// time, so lists scroll while the game is paused). The content is kept inside the viewport: its
// top never drops below the viewport's top, and its bottom never rises above the viewport's
// bottom; content shorter than the viewport stays at the top. Widgets under the viewport are
// clipped to it.

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

class ScrollArea : public Component {
 public:
  UiRect* content() const { return content_.get(); }
  void content(UiRect* rect) { content_ = rect; }
  bool inertia() const { return inertia_; }
  void inertia(bool value) { inertia_ = value; }
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate() const { return decelerationRate_; }
  void decelerationRate(float value) { decelerationRate_ = math::Clamp01(value); }
  // Gliding speed in reference units per second (positive: content moving up).
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  // Moves the content by `delta` reference units (positive: up), kept inside the limits.
  void ScrollBy(float delta);

  void Awake() override;
  void Update() override;

 private:
  friend class EventSystem;
  void BeginDrag();
  void Drag(Vec2 screenDelta);
  void EndDrag();
  // How far the content may still move down (negative or 0) and up (positive or 0), in canvas
  // units.
  struct Limits {
    float down = 0;
    float up = 0;
  };
  Limits limits() const;
  // Moves by `canvasDelta` clamped to the limits; returns the distance actually moved.
  float MoveContent(float canvasDelta);

  Handle<UiRect> content_;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float velocity_ = 0;
  bool dragging_ = false;
};
