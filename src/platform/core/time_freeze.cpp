/*
 * Counts the open freezes in a static, so the first one stores the time scale and the last one
 * restores it.
 */
#include "platform/core/time_freeze.h"

#include "platform/core/time.h"

TimeFreeze::~TimeFreeze() {
  if (frozen_) --holding_;
}

void TimeFreeze::Freeze() {
  if (!frozen_) {
    frozen_ = true;
    if (holding_++ == 0) outside_ = Time::timeScale();
  }
  Time::timeScale(0);
}

void TimeFreeze::Release() {
  if (!frozen_) return;
  frozen_ = false;
  if (--holding_ == 0) Time::timeScale(outside_);
}

void TimeFreeze::Hold() {
  // A scale still at 0 must not be stored, or the last release would leave the game stopped.
  if (!frozen_ || Time::timeScale() <= 0) return;
  outside_ = Time::timeScale();
  Time::timeScale(0);
}
