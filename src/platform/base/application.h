#pragma once
// The application's state as the platform reports it: whether the game has the player's focus
// (its window is focused and not minimised; on a phone, it is in the foreground).

#include <functional>

class Application {
 public:
  static bool isFocused() { return focused_; }
  // Calls `listener(focused)` whenever focus is lost or regained. Returns an id for removal.
  static int AddFocusListener(std::function<void(bool focused)> listener);
  static void RemoveFocusListener(int id);
  // Reported by the window backend (and by tests); calls the listeners when the state changes.
  static void SetFocused(bool focused);
  // Forgets every listener and marks the game focused (tests, new engine).
  static void Reset();

 private:
  static inline bool focused_ = true;
};
