#pragma once
// The pointer (mouse or first touch) and the back key (Escape, Android back), as seen by the
// current frame. Events are queued (Feed...) by the window backend, by an input script or by a
// test, and take effect together at the next frame's input stage.

#include "platform/base/math.h"

// Keys the game reads besides the back key (desktop debugging aids).
enum class Key { kLeft, kRight };

class Input {
 public:
  // The pointer is held down.
  static bool GetPointer();
  // The pointer went down / up in this frame.
  static bool GetPointerDown();
  static bool GetPointerUp();
  // Last known pointer position in screen pixels (origin top-left, y down).
  static Vec2 pointerPosition();
  // Where the latest press began, in screen pixels.
  static Vec2 pressPosition();
  // The back key was pressed in this frame.
  static bool GetBackKeyDown();
  // Takes this frame's back key, so code that reads it later in the frame does not see it (a
  // full-screen view that holds all input does this).
  static void ConsumeBackKey();
  // The key is held down.
  static bool GetKey(Key key);

  // One call per platform event, mouse and touch alike (scripts and tests send the same). A press
  // while the pointer is already held counts as a move; a release while it is not held is ignored.
  static void FeedPointerDown(Vec2 screenPixels);
  static void FeedPointerMove(Vec2 screenPixels);
  static void FeedPointerUp(Vec2 screenPixels);
  static void FeedBackKey();
  static void FeedKey(Key key, bool down);

  // Forgets all state and queued events (a new engine starts from here).
  static void Reset();

 private:
  friend class InputSystem;
  // Clears the per-frame flags, then applies the queued events in order.
  static void BeginFrame();
};
