#include "app/frame_clock.h"

#include <algorithm>

#include "platform/base/screen.h"
#include "platform/core/frame_loop.h"
#include "platform/core/time.h"

namespace {
// The drawn frame rate: the cap when one is given, else the display's refresh rate; lowered to
// the game's target frame rate.
int PacedFrameRate(int cap) {
  const int rate = cap > 0 ? cap : Screen::refreshRate();
  const int target = Time::targetFrameRate();
  return target > 0 ? std::min(rate, target) : rate;
}
}  // namespace

float FrameClock::Next(bool paced, int fpsCap) {
  using namespace std::chrono;
  const int rate = PacedFrameRate(fpsCap);
  const auto period = duration<double>(1.0 / rate);
  if (!started_) {
    // The first frame is drawn at once, as one nominal frame: nothing is gained by waiting for
    // the window's first picture.
    started_ = true;
    last_ = steady_clock::now();
    return static_cast<float>(period.count());
  }
  if (paced) {
    frame_loop::WaitUntil(last_ + duration_cast<steady_clock::duration>(period));
  }
  const auto now = steady_clock::now();
  const float dt = duration<float>(now - last_).count();
  last_ = now;
  return dt;
}
