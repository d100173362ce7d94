/*
 * Collects pointer, back key and keyboard events and applies them in one step per frame. The Feed
 * calls append to a queue in the shared state, and BeginFrame replays it in order, so readers see
 * no change between two frames except through ConsumeBackKey or Reset.
 */
#include "platform/input/input.h"

#include <array>
#include <vector>

namespace {
enum class EventKind { kPointerDown, kPointerMove, kPointerUp, kBackKey, kKeyDown, kKeyUp };

struct InputEvent {
  EventKind kind;
  Vec2 position;
  Key key = Key::kLeft;
};

struct InputState {
  std::vector<InputEvent> queue;
  Vec2 position;
  Vec2 pressPosition;
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool backThisFrame = false;
  // Indexed by the value of Key, so its size must grow with that enum.
  std::array<bool, 2> keysHeld{};
};

InputState& State() {
  static InputState state;
  return state;
}

void Apply(InputState& s, const InputEvent& e) {
  switch (e.kind) {
    case EventKind::kPointerDown:
      s.position = e.position;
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
      // A release without a press, such as one that follows Reset, updates the position but raises
      // no flag.
      if (!s.held) return;
      s.held = false;
      s.releasedThisFrame = true;
      return;
    case EventKind::kBackKey:
      s.backThisFrame = true;
      return;
    case EventKind::kKeyDown:
    case EventKind::kKeyUp:
      // Keys have no per-frame flag: one stays held until its release is applied, and a press and
      // release in the same batch leave it not held.
      s.keysHeld[static_cast<size_t>(e.key)] = e.kind == EventKind::kKeyDown;
      return;
  }
}

void Queue(EventKind kind, Vec2 position = {}, Key key = Key::kLeft) {
  State().queue.push_back({kind, position, key});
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
void Input::ConsumeBackKey() {
  // Clears only the applied flag; a back key still in the queue is seen next frame.
  State().backThisFrame = false;
}
bool Input::GetKey(Key key) {
  return State().keysHeld[static_cast<size_t>(key)];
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
void Input::FeedKey(Key key, bool down) {
  Queue(down ? EventKind::kKeyDown : EventKind::kKeyUp, {}, key);
}

void Input::Reset() {
  State() = InputState{};
}

void Input::BeginFrame() {
  InputState& s = State();
  s.pressedThisFrame = false;
  s.releasedThisFrame = false;
  s.backThisFrame = false;
  for (const InputEvent& e : s.queue) Apply(s, e);
  s.queue.clear();
}
