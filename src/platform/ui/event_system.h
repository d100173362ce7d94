#pragma once
// Routes the pointer to the interface widgets once per frame, at the pointer stage (before
// Update): a press goes to the topmost widget under it that takes presses; a Button there is
// held until the release, which clicks it if it comes inside; a drag that starts inside a
// ScrollArea (also over a button in it) scrolls it and cancels the button's press.
//
// Game code that reacts to presses on the world asks IsPointerOverUi() to ignore the ones that
// belong to the interface.

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/engine_system.h"

class Button;
class SceneObject;
class ScrollArea;

class EventSystem : public EngineSystem {
 public:
  EventSystem();
  ~EventSystem() override;

  // The widget object last pressed (a button), or nullptr.
  static SceneObject* currentSelected();
  static void SetSelected(SceneObject* object);
  // True while the pointer is over a widget that takes presses, and for the whole of a press
  // that began on one (up to and including the frame of its release).
  static bool IsPointerOverUi();

  // Pointer travel (screen pixels per reference unit scaled) before a press becomes a drag.
  static constexpr float kDragThreshold = 24;

  void DispatchPointer() override;

 private:
  void BeginPress(Vec2 point);
  void FollowDrag(Vec2 point);
  void EndPress(Vec2 point);
  void ReleasePressed();

  Handle<SceneObject> selected_;
  Handle<Button> pressedButton_;
  Handle<ScrollArea> dragArea_;
  Vec2 pressStart_;
  Vec2 lastPoint_;
  bool pressOnUi_ = false;
  bool pressEndedLastFrame_ = false;
  bool dragging_ = false;
};
