#include "app/frame_clock.h"

#include <thread>

#include "platform/core/time.h"

namespace {
// The frame rate the loop paces to: the game's target, lowered to the cap when one is given.
int PacedFrameRate(int cap) {
  const int target = Time::targetFrameRate();
  if (cap <= 0) return target;
  return target <= 0 || target > cap ? cap : target;
}
}  // namespace

float FrameClock::Next(bool paced, int fpsCap) {
  using namespace std::chrono;
  const int rate = PacedFrameRate(fpsCap);
  const auto period = duration<double>(rate > 0 ? 1.0 / rate : 1.0 / 60);
  if (!started_) {
    // The first frame is drawn at once, as one nominal frame: nothing is gained by waiting for
    // the window's first picture.
    started_ = true;
    last_ = steady_clock::now();
    return static_cast<float>(period.count());
  }
  if (paced && rate > 0) {
    std::this_thread::sleep_until(last_ + duration_cast<steady_clock::duration>(period));
  }
  const auto now = steady_clock::now();
  const float dt = duration<float>(now - last_).count();
  last_ = now;
  return dt;
}
