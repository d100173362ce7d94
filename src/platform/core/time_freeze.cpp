#include "platform/core/time_freeze.h"

#include "platform/core/time.h"

void TimeFreeze::Freeze() {
  if (!frozen_) beneath_ = Time::timeScale();
  frozen_ = true;
  Time::timeScale(0);
}

void TimeFreeze::Release() {
  if (!frozen_) return;
  frozen_ = false;
  Time::timeScale(beneath_);
}

void TimeFreeze::Hold() {
  if (!frozen_ || Time::timeScale() <= 0) return;
  beneath_ = Time::timeScale();
  Time::timeScale(0);
}
