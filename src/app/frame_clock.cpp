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
  if (paced && rate > 0) {
    const auto period = duration<double>(1.0 / rate);
    std::this_thread::sleep_until(last_ + duration_cast<steady_clock::duration>(period));
  }
  const auto now = steady_clock::now();
  const float dt = duration<float>(now - last_).count();
  last_ = now;
  return dt;
}
