// A play scene whose window changes shape lays itself out for the new shape mid-level.

#include <gtest/gtest.h>

#include "bot/level_bot.h"
#include "platform/base/screen.h"
#include "platform/render/camera.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "scenes/play_layout.h"
#include "support/play_level_fixture.h"

namespace {
// The expected places come from the same PositionsFor the layout tests cover, so this checks that
// a running scene applies them after a resize, not that the numbers themselves are right.
TEST_F(PlayLevelTest, AResizedWindowMovesTheShooterJarsAndCameraToTheNewShape) {
  ASSERT_TRUE(StartLevel(1, 7));
  LevelBot bot([this] { Step(); });
  ASSERT_TRUE(bot.WaitUntilReady(600));
  struct Shape {
    int width;
    int height;
  };
  // The last two change only the height, then only the width.
  for (const Shape shape :
       {Shape{900, 1950}, Shape{1200, 1600}, Shape{540, 960}, Shape{540, 1170}, Shape{720, 1170}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    Screen::SetSize(shape.width, shape.height);
    // The new size reaches the scene through its steps, so nothing may be compared straight after
    // SetSize.
    Step(2);
    const auto at = play_layout::PositionsFor(static_cast<float>(shape.width),
                                              static_cast<float>(shape.height));
    EXPECT_NEAR(Camera::main()->orthographicSize(), at.halfHeight, 1e-4f);
    const GameplayControl& board = *GameplayControl::instance;
    EXPECT_NEAR(board.bulletBallPos.y, at.shooter.y, 1e-4f);
    EXPECT_NEAR(board.minBoardYPos, at.minBoardY, 1e-4f);
    EXPECT_NEAR(board.jarGroup->transform().position().y, at.jarRow.y, 1e-4f);
    // Stops the test before the dereference below if no ball is in hand.
    ASSERT_TRUE(board.currentBulletBall);
    EXPECT_NEAR(board.currentBulletBall->transform().position().y, at.shooter.y, 1e-4f)
        << "the ball in hand moves with the shooter";
  }
  // The board may still be moving after the last resize, so the bot waits again. Three is the
  // limit given to Play, and reaching it shows that input still lands on the new layout.
  ASSERT_TRUE(bot.WaitUntilReady(600));
  const LevelBot::Outcome outcome = bot.Play(3);
  EXPECT_EQ(outcome.shotsFired, 3) << "play goes on after the new layout";
}
}  // namespace
