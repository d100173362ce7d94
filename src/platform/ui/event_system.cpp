/*
 * Turns one pointer state per frame into presses, drags and clicks. BeginPress finds the widget
 * hit and remembers its button and enclosing scroll area, FollowDrag may take the press over for
 * scrolling, and EndPress decides on the click. A press and its release may arrive in the same
 * frame, so the steps run in that order.
 */
#include "platform/ui/event_system.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/ui_environment.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_tree.h"

namespace {
EventSystem* g_instance = nullptr;
}

EventSystem::EventSystem() {
  g_instance = this;
}

EventSystem::~EventSystem() {
  // A system created later may have taken over the slot, and must keep it.
  if (g_instance == this) g_instance = nullptr;
}

SceneObject* EventSystem::currentSelected() {
  return g_instance ? g_instance->selected_.get() : nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
  if (g_instance) g_instance->selected_ = object;
}

bool EventSystem::IsPointerOverUi() {
  if (!g_instance) return false;
  // Holds even after the pointer has left the widget it pressed.
  if (g_instance->pressOnUi_) return true;
  return ui_tree::HitTest(ui_tree::Collect(), ui_environment::Pointer().position) != nullptr;
}

void EventSystem::DispatchPointer() {
  const ui_environment::PointerState pointer = ui_environment::Pointer();
  // A press that ended last frame no longer counts as over the interface.
  if (pressEndedLastFrame_) pressOnUi_ = false;
  pressEndedLastFrame_ = false;
  if (pointer.pressed) BeginPress(pointer.position);
  // The release frame counts too, so the last movement is applied, or cancels the click, before
  // EndPress.
  if (pointer.held || pointer.released) FollowDrag(pointer.position);
  if (pointer.released) EndPress(pointer.position);
}

void EventSystem::BeginPress(Vec2 point) {
  ReleasePressed();
  pressStart_ = lastPoint_ = point;
  dragging_ = false;
  SceneObject* hit = ui_tree::HitTest(ui_tree::Collect(), point);
  pressOnUi_ = hit != nullptr;
  if (!hit) return;
  if (auto* button = hit->GetComponent<Button>(); button && button->interactable()) {
    pressedButton_ = button;
    button->pressed(true);
    selected_ = hit;
  }
  dragArea_ = hit->GetComponentInParent<ScrollArea>();
}

void EventSystem::FollowDrag(Vec2 point) {
  ScrollArea* area = dragArea_.get();
  if (!area) return;
  if (!dragging_) {
    // At a canvas scale of 0.5 the pointer must travel 12 screen pixels.
    if (Vec2::Distance(point, pressStart_) < kDragThreshold * Canvas::scaleFactor()) return;
    dragging_ = true;
    ReleasePressed();
    area->BeginDrag();
    // The first Drag thus includes the travel spent reaching the threshold.
    lastPoint_ = pressStart_;
  }
  area->Drag(point - lastPoint_);
  lastPoint_ = point;
}

void EventSystem::EndPress(Vec2 point) {
  Button* button = pressedButton_.get();
  // Decided before ReleasePressed, which clears the flag that isPressed() reads.
  const bool click = button && button->isPressed() && button->interactable() &&
                     button->isActiveAndEnabled() &&
                     button->object().GetComponent<UiRect>()->ContainsScreenPoint(point);
  ReleasePressed();
  if (ScrollArea* area = dragArea_.get(); area && dragging_) area->EndDrag();
  dragArea_.reset();
  dragging_ = false;
  pressEndedLastFrame_ = true;
  // Listeners run last, when the press and drag state is already reset.
  if (click) button->Press();
}

void EventSystem::ReleasePressed() {
  if (Button* button = pressedButton_.get()) button->pressed(false);
  pressedButton_.reset();
}
