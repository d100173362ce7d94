#pragma once
// The monkey's watch on covers: while a popup, panel, dialog or full-screen ad card is shown, the
// game under it takes no input. No shot is fired, no booster is spent, a press lands on the
// topmost cover (or on nothing of the interface), no cover opens beneath it, and under an ad card
// play stands frozen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bot/covers.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"

class BulletBall;

class CoverWatch {
 public:
  // At the pointer stage of a frame whose press went down at `at` (the covers are still as the
  // frame before left them).
  void OnPress(Vec2 at);
  // What went through a cover in the frame just run, if anything.
  std::optional<std::string> AfterFrame();
  int64_t opened() const { return opened_; }

 private:
  std::optional<std::string> CheckUnder(const std::vector<covers::Cover>& now);
  bool ShotLaunched();
  int BoostersLeft() const;

  std::vector<std::string> lastShown_;
  std::optional<std::string> pressThrough_;
  Handle<BulletBall> lastBullet_;
  bool lastBulletMoving_ = false;
  int lastBoosters_ = -1;
  int64_t opened_ = 0;
};
