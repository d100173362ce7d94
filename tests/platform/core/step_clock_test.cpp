// Real time handed to the step clock comes back as whole steps of 1/120 s: the rest waits for
// the next frame, and a long stall runs a tenth of a second of steps, not all it missed.
#include "platform/core/step_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct StepCase {
  const char* name;
  std::vector<float> frames;  // real seconds of each drawn frame
  std::vector<int> steps;     // steps due after each
};

TEST(StepClockTest, RealTimeBecomesWholeStepsWithTheRestCarried) {
  const std::vector<StepCase> cases = {
      {"60 fps: two steps a frame", {1 / 60.f, 1 / 60.f, 1 / 60.f}, {2, 2, 2}},
      {"120 fps: one step a frame", {1 / 120.f, 1 / 120.f}, {1, 1}},
      {"240 fps: a step every other frame",
       {1 / 240.f, 1 / 240.f, 1 / 240.f, 1 / 240.f},
       {0, 1, 0, 1}},
      {"50 fps: 2.4 steps a frame, the rest carried",
       {0.02f, 0.02f, 0.02f, 0.02f, 0.02f},
       {2, 2, 3, 2, 3}},
      {"a stall runs a tenth of a second and drops the rest", {5.0f, 1 / 120.f}, {12, 1}},
      {"a stall of exactly the cap", {0.1f, 1 / 120.f}, {12, 1}},
      {"time going backwards runs nothing", {-1.0f, 1 / 120.f}, {0, 1}},
  };
  for (const StepCase& c : cases) {
    StepClock clock;
    std::vector<int> steps;
    for (const float frame : c.frames) steps.push_back(clock.Advance(frame));
    EXPECT_EQ(steps, c.steps) << c.name;
  }
}
}  // namespace
