#pragma once
// The monkey's watch on what the screen shows: never one flat colour for more than two seconds
// while the player looks (a fade that never ends), and never frozen (time scale 0) with no widget
// on the screen that could unfreeze it, while the game has the player's focus.

#include <optional>
#include <string>

#include "bot/flat_screen_target.h"

class ScreenWatch {
 public:
  static constexpr double kLongestStill = 2.0;  // seconds

  // Draws the frame as a window would (headless runs draw nothing of their own).
  void Draw();
  // What is wrong with the screen after the frame just run, if anything; `drawn`: whether
  // Draw() ran for it.
  std::optional<std::string> AfterFrame(bool drawn);
  void Reset() { flatSince_ = frozenSince_ = -1; }

 private:
  FlatScreenTarget target_;
  double flatSince_ = -1;
  double frozenSince_ = -1;
};
