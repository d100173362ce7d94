/*
 * Drives a real level through raw pointer events and focus changes, then reads the shot counter
 * and the time scale. The press must register as an aim before focus goes, or the later release
 * would prove nothing. Losing focus stops game time, and regaining it restores the scale to 1.
 */
#include <gtest/gtest.h>

#include "bot/level_bot.h"
#include "platform/base/application.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "support/play_level_fixture.h"

namespace {
// Aiming when the window loses focus, then letting go after it comes back, fires nothing.
TEST_F(PlayLevelTest, AimHeldAcrossAFocusLossDoesNotShoot) {
  ASSERT_TRUE(StartLevel(1, 1234));
  LevelBot bot([this] { Step(); });
  ASSERT_TRUE(bot.WaitUntilReady(600));
  const int shots = LevelControl::instance->numBall();
  const Vec2 aim = Camera::main()->WorldToScreenPoint({0.5f, 1.0f, 0});

  Input::FeedPointerDown(aim);
  Step(3);
  ASSERT_TRUE(GameplayControl::instance->isPressed);
  Application::SetFocused(false);
  Step(10);
  EXPECT_EQ(Time::timeScale(), 0);
  Application::SetFocused(true);
  Input::FeedPointerUp(aim);
  Step(30);
  EXPECT_EQ(LevelControl::instance->numBall(), shots);
  EXPECT_EQ(Time::timeScale(), 1);

  // Play goes on normally afterwards.
  bot.Tap(Camera::main()->ScreenToWorldPoint(aim));
  // One tap costs exactly one shot, so the dropped aim has not left input stuck.
  EXPECT_EQ(LevelControl::instance->numBall(), shots - 1);
}
}  // namespace
