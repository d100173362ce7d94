/*
 * Turns pointer and back key events into a state that stays the same for a whole frame. The Feed
 * calls only queue events; BeginFrame applies them in order to the one shared state, and the
 * getters read that. An event fed after BeginFrame therefore shows up in the next frame.
 */
#include "platform/input.h"

#include <vector>

#include "platform/input_feed.h"

namespace {
enum class EventKind { kPointerDown, kPointerMove, kPointerUp, kBackKey };

struct InputEvent {
  EventKind kind;
  Vec2 position;
};

struct InputState {
  std::vector<InputEvent> queue;
  Vec2 position;
  Vec2 pressPosition;
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool backThisFrame = false;
};

InputState& State() {
  static InputState state;
  return state;
}

void Apply(InputState& s, const InputEvent& e) {
  switch (e.kind) {
    case EventKind::kPointerDown:
      s.position = e.position;
      // A second press while held moves the pointer but starts no new press, so pressPosition
      // keeps the point of the first.
      if (s.held) return;
      s.held = true;
      s.pressedThisFrame = true;
      s.pressPosition = e.position;
      return;
    case EventKind::kPointerMove:
      s.position = e.position;
      return;
    case EventKind::kPointerUp:
      s.position = e.position;
      if (!s.held) return;
      s.held = false;
      s.releasedThisFrame = true;
      return;
    case EventKind::kBackKey:
      s.backThisFrame = true;
      return;
  }
}

void Queue(EventKind kind, Vec2 position = {}) {
  State().queue.push_back({kind, position});
}
}  // namespace

bool Input::GetPointer() {
  return State().held;
}
bool Input::GetPointerDown() {
  return State().pressedThisFrame;
}
bool Input::GetPointerUp() {
  return State().releasedThisFrame;
}
Vec2 Input::pointerPosition() {
  return State().position;
}
Vec2 Input::pressPosition() {
  return State().pressPosition;
}
bool Input::GetBackKeyDown() {
  return State().backThisFrame;
}

void Input::FeedPointerDown(Vec2 screenPixels) {
  Queue(EventKind::kPointerDown, screenPixels);
}
void Input::FeedPointerMove(Vec2 screenPixels) {
  Queue(EventKind::kPointerMove, screenPixels);
}
void Input::FeedPointerUp(Vec2 screenPixels) {
  Queue(EventKind::kPointerUp, screenPixels);
}
void Input::FeedBackKey() {
  Queue(EventKind::kBackKey);
}

void Input::Reset() {
  State() = InputState{};
}

void Input::BeginFrame() {
  InputState& s = State();
  // The flags must be cleared before the queue is applied, or this frame's events would be lost. A
  // press and a release queued together leave both flags set and held false.
  s.pressedThisFrame = false;
  s.releasedThisFrame = false;
  s.backThisFrame = false;
  // Apply must not queue events: growing the vector would invalidate this loop.
  for (const InputEvent& e : s.queue) Apply(s, e);
  s.queue.clear();
}

// The window backend's entry points.
void FeedPointerDown(Vec2 screenPx) {
  Input::FeedPointerDown(screenPx);
}
void FeedPointerMove(Vec2 screenPx) {
  Input::FeedPointerMove(screenPx);
}
void FeedPointerUp(Vec2 screenPx) {
  Input::FeedPointerUp(screenPx);
}
void FeedBackKey() {
  Input::FeedBackKey();
}
