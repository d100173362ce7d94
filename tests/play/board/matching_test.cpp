/*
 * Fires shots of a chosen kind into the top row and checks what a match, a miss, the power meter,
 * the ball swap and the two board countdowns do. Most match tests run in a fixed order: load a
 * row, shoot into a gap, step until clearAllMatchedTimer has run out, then step a few frames more
 * before reading the score and power. Other tests write the combo, power, timers or time scale
 * directly once the board is ready, to start from an exact state.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"
#include "support/board_scene.h"

namespace {
class MatchingTest : public BoardTest {
 protected:
  // Only row 0 holds balls, so the board rests with row 0 at 3.9 and a straight shot at an empty
  // cell of row 0 is caught by the ceiling there.
  void ShootKindIntoRowZero(BallSpriteType kind, int column) {
    // The wait comes first because the target's world position is only right once the board rests.
    // The kind must be set before firing, since it decides which group the landing completes.
    WaitUntilReady();
    Shot()->type(kind);
    ShootToward(CellWorld(0, column));
    WaitForLanding();
  }
  // Stops when the matching countdown reaches zero or after maxFrames, then runs one more frame in
  // either case. A countdown that never ends therefore shows up as a failed expectation, not a
  // hang.
  void StepUntilResolved(int maxFrames = 60) {
    for (int i = 0; i < maxFrames && gc().clearAllMatchedTimer > 0; ++i) Step();
    Step();
  }
};

TEST_F(MatchingTest, AGroupOfFourAtComboOneScoresTenEachAndAsMuchPower) {
  BuildLevel({"11100000000"});
  ShootKindIntoRowZero(BallSpriteType::b_1, 3);
  EXPECT_EQ(Kind(0, 3), BallSpriteType::b_1);
  // The group is listed on landing, before anything clears, and counts the shot itself: three
  // loaded balls plus one.
  EXPECT_EQ(gc().listMatchingBalls.size(), 4u);
  StepUntilResolved();
  EXPECT_EQ(gc().combo, 1);
  // The combo is read straight after the resolution, but the score and power only ten frames
  // later. Four balls at 10 points give 40, and 40 of a full 1000 fills the bar to 0.04.
  Step(10);
  EXPECT_EQ(lc().score(), 40);
  EXPECT_EQ(gc().power(), 40);
  EXPECT_FLOAT_EQ(gc().powerBar->fillAmount(), 0.04f);
  EXPECT_EQ(Sounds(AudioClipType::AC_BREAK), 4);
  EXPECT_EQ(Made("number"), 4);
  EXPECT_EQ(Made("burst"), 4);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(Cell(0, c).isEmpty) << c;
}

// Three matching shots in a row: each raises the combo, and each cleared ball scores
// 5 x combo + 5 (10, 15, then 20 points) with as much power.
TEST_F(MatchingTest, EachMatchInAChainRaisesTheComboAndItsPointsPerBall) {
  // Three pairs, each with a gap to its right at columns 2, 5 and 8, so each shot completes a
  // group of exactly three. The scores are running totals: 3 x 10, then 3 x 15, then 3 x 20,
  // ending at 135.
  BuildLevel({"11022033000"});
  const struct {
    BallSpriteType kind;
    int column;
    int combo;
    int score;
  } chain[] = {{BallSpriteType::b_1, 2, 1, 30},
               {BallSpriteType::b_2, 5, 2, 30 + 45},
               {BallSpriteType::b_3, 8, 3, 30 + 45 + 60}};
  for (const auto& shot : chain) {
    ShootKindIntoRowZero(shot.kind, shot.column);
    ASSERT_EQ(Kind(0, shot.column), shot.kind) << "combo " << shot.combo;
    StepUntilResolved();
    Step(10);
    EXPECT_EQ(gc().combo, shot.combo);
    EXPECT_EQ(lc().score(), shot.score) << "combo " << shot.combo;
    EXPECT_EQ(gc().power(), shot.score) << "combo " << shot.combo;
  }
  EXPECT_EQ(Made("falling"), 0) << "nothing fell: every point came from the matches";
}

TEST_F(MatchingTest, TwoEqualBallsStayAndAMissResetsTheComboAndCostsPowerDownToZero) {
  BuildLevel({"10000000000"});
  WaitUntilReady();
  // Both start above zero so that the reset is visible; a fresh level could pass without one.
  gc().combo = 2;
  gc().power(60);
  ShootKindIntoRowZero(BallSpriteType::b_1, 1);
  EXPECT_EQ(gc().listMatchingBalls.size(), 2u);
  StepUntilResolved();
  Step(5);
  EXPECT_EQ(Kind(0, 0), BallSpriteType::b_1);
  EXPECT_EQ(Kind(0, 1), BallSpriteType::b_1);
  EXPECT_EQ(gc().combo, 0);
  EXPECT_EQ(gc().power(), 0);
  EXPECT_EQ(lc().score(), 0);
}

TEST_F(MatchingTest, PowerAtAThousandStaysAndAboveItTurnsTheShotIntoThePowerBall) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  // Exactly 1000 fills the bar but triggers nothing, even after three frames; the limit must be
  // passed, not just reached.
  gc().power(1000);
  Step(3);
  EXPECT_EQ(gc().power(), 1000);
  EXPECT_FLOAT_EQ(gc().powerBar->fillAmount(), 1);
  EXPECT_EQ(Sounds(AudioClipType::AC_POWER_FULL), 0);
  EXPECT_NE(Shot()->type(), BallSpriteType::b_power);
  gc().power(1001);
  // No frame runs between the call and these checks: setting 1001 empties the meter and plays the
  // sound at once. The shot's kind is read two frames later.
  EXPECT_EQ(gc().power(), 0);
  EXPECT_EQ(Sounds(AudioClipType::AC_POWER_FULL), 1);
  Step(2);
  EXPECT_EQ(Shot()->type(), BallSpriteType::b_power);
  EXPECT_EQ(Shot()->power, BulletBall::kPowerPasses);
  EXPECT_EQ(Made("powerGlow"), 1);
}

TEST_F(MatchingTest, SwappingExchangesTheShotAndNextKinds) {
  BuildLevel({"12345123451"});
  WaitUntilReady();
  Shot()->type(BallSpriteType::b_2);
  gc().nextBulletBallscr->type(BallSpriteType::b_4);
  gc().ChangeBallClick();
  EXPECT_EQ(Sounds(AudioClipType::AC_SWAP_BALL), 1);
  // Half a second of frames lets the exchange finish, after which both balls must be showing
  // again.
  Step(30);
  EXPECT_EQ(Shot()->type(), BallSpriteType::b_4);
  EXPECT_EQ(gc().nextBulletBallscr->type(), BallSpriteType::b_2);
  EXPECT_TRUE(Shot()->object().activeSelf());
  EXPECT_TRUE(nextBall->activeSelf());
}

struct RefusedSwap {
  const char* why;
  BallSpriteType shot;
  float timeScale;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const RefusedSwap& c, std::ostream* os) {
  *os << c.why;
}

class RefusedSwapTest : public MatchingTest, public ::testing::WithParamInterface<RefusedSwap> {};

TEST_P(RefusedSwapTest, SwapIsRefused) {
  BuildLevel({"12345123451"});
  WaitUntilReady();
  Shot()->type(GetParam().shot);
  gc().nextBulletBallscr->type(BallSpriteType::b_4);
  Time::timeScale(GetParam().timeScale);
  gc().ChangeBallClick();
  // Normal speed returns before stepping, so a swap that had started would have its full 30 frames
  // to show.
  Time::timeScale(1);
  Step(30);
  EXPECT_EQ(Sounds(AudioClipType::AC_SWAP_BALL), 0);
  EXPECT_EQ(Shot()->type(), GetParam().shot);
  EXPECT_EQ(gc().nextBulletBallscr->type(), BallSpriteType::b_4);
}

// The first four cases vary the shot's kind at normal speed. The last two keep b_2, which swaps in
// the test above, and change only the time scale: a slowdown to 0.5 refuses the swap just as a
// full stop does.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedSwapTest,
                         ::testing::Values(RefusedSwap{"bomb", BallSpriteType::b_n, 1},
                                           RefusedSwap{"colour", BallSpriteType::b_e, 1},
                                           RefusedSwap{"lightning", BallSpriteType::b_p, 1},
                                           RefusedSwap{"power", BallSpriteType::b_power, 1},
                                           RefusedSwap{"paused", BallSpriteType::b_2, 0},
                                           RefusedSwap{"slowed", BallSpriteType::b_2, 0.5f}),
                         [](const auto& info) { return std::string(info.param.why); });

// framesToFire is seconds / frameTime - 2: 0.3 s at 60 frames per second is 18 frames, so 16. On
// paper every case lands exactly on the two-frame limit, so the countdown's comparison has to
// include equality.
struct CountdownCase {
  const char* name;
  float seconds;
  float frameTime;
  int framesToFire;  // the first frame after which at most two frame times remain
};
void PrintTo(const CountdownCase& c, std::ostream* os) {
  *os << c.name;
}

class CountdownTest : public MatchingTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, BothCountdownsFireOnceAtMostTwoFrameTimesRemain) {
  const CountdownCase& c = GetParam();
  BuildLevel({"10000000000"});
  WaitUntilReady();
  gc().clearAllMatchedTimer = c.seconds;
  gc().moveBoardTimer = c.seconds;
  // Stopping one frame early proves neither countdown fires too soon. The next frame must bring
  // both to exactly zero, not merely below the limit.
  Step(c.framesToFire - 1, c.frameTime);
  EXPECT_GT(gc().clearAllMatchedTimer, 0);
  EXPECT_GT(gc().moveBoardTimer, 0);
  Step(1, c.frameTime);
  EXPECT_EQ(gc().clearAllMatchedTimer, 0);
  EXPECT_EQ(gc().moveBoardTimer, 0);
}

// 0.1 s at 60 frames per second leaves 2/60 s after the fourth frame, exactly two frame times.
INSTANTIATE_TEST_SUITE_P(Cases, CountdownTest,
                         ::testing::Values(CountdownCase{"Tenth60", 0.1f, 1.0f / 60, 4},
                                           CountdownCase{"Tenth120", 0.1f, 1.0f / 120, 10},
                                           CountdownCase{"ThreeTenths60", 0.3f, 1.0f / 60, 16},
                                           CountdownCase{"SixTenths120", 0.6f, 1.0f / 120, 70},
                                           CountdownCase{"Tenth50", 0.1f, 1.0f / 50, 3}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
TEST_F(MatchingTest, ClearedTopCellsLoseTheirStarMarkersAndTheirTargetsFly) {
  BuildLevel({"11102222222"}, LevelControl::kMissionClearTop);
  Step();
  // Every top cell starts with a marker, including the empty one at column 3 that the shot will
  // fill.
  for (int column = 0; column < 11; ++column) {
    ASSERT_NE(Cell(0, column).transform().Find("star"), nullptr) << column;
  }
  ShootKindIntoRowZero(BallSpriteType::b_1, 3);
  StepUntilResolved();
  Step(10);
  // The three loaded balls and the shot clear columns 0 to 3, one flying target each; the 2s from
  // column 4 on keep their markers.
  EXPECT_EQ(Made("targetStar"), 4);
  for (int column = 0; column < 11; ++column) {
    const bool cleared = column <= 3;
    EXPECT_EQ(Cell(0, column).transform().Find("star") == nullptr, cleared) << column;
  }
}
}  // namespace
