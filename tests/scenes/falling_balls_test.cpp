// Balls that leave the board fall into the jars from every column, whatever sideways push they
// start with.

#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "play/effects/drop_ball_effect.h"
#include "play/level/level_control.h"
#include "scenes/play_templates.h"
#include "support/play_level_fixture.h"

namespace {
// Columns sit 0.5 apart from x = -2.5, so these six are the three nearest each side, at -2.5 to
// -1.5 and 1.5 to 2.5.
constexpr int kOuterColumns[] = {0, 1, 2, 8, 9, 10};
constexpr int kSidewaysSpeeds[] = {-2, -1, 0, 1};  // every start a falling ball can get
constexpr int kMaxFrames = 600;

class FallingBallsTest : public PlayLevelTest {};

TEST_F(FallingBallsTest, ABallFromEachOuterColumnEndsInAJar) {
  ASSERT_TRUE(StartLevel(1, 7));
  LevelControl& level = *LevelControl::instance;
  const float rowZeroY = world().Find("Board")->transform().position().y - 0.3f;
  const Template falling = play_templates::FallingBall();
  for (const int column : kOuterColumns) {
    for (const int speed : kSidewaysSpeeds) {
      SCOPED_TRACE(testing::Message() << "column " << column << ", sideways speed " << speed);
      // Scores add up over all 24 drops in one level, so each drop is judged by the difference
      // from this reading.
      const int before = level.score();
      SceneObject& ball =
          falling.Instantiate({0.5f * static_cast<float>(column) - 2.5f, rowZeroY, 0});
      ball.GetComponent<DropBallEffect>()->type(BallSpriteType::b_2);
      ball.GetComponent<Rigidbody>()->velocity({static_cast<float>(speed), 1});
      // The handle turns false once the ball is destroyed, which is how the loop sees the end of
      // the fall. The reference must not be used after that.
      const Handle<SceneObject> handle = ball;
      int frames = 0;
      while (handle && frames++ < kMaxFrames) Step();
      ASSERT_FALSE(handle) << "the ball is still falling";
      const int points = level.score() - before;
      EXPECT_TRUE(points == 500 || points == 1000) << "a jar scored " << points;
    }
  }
}
}  // namespace
