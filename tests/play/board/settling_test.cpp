#include <gtest/gtest.h>

#include <map>

#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"
#include "support/board_scene.h"

namespace {
class SettlingTest : public BoardTest {
 protected:
  // Shoots at a cell once the board rests (its position is read then).
  void Shoot(BallSpriteType kind, int row, int column) {
    WaitUntilReady();
    Shot()->type(kind);
    ShootToward(CellWorld(row, column));
    WaitForLanding();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Steps until the next shot ball is in hand while the last shot's win/lose check still waits.
  void WaitForShotWhileCheckPending() {
    for (int i = 0;
         i < 120 && !(Shot() && Shot()->object().activeInHierarchy() && gc().WinLoseCheckPending());
         ++i) {
      Step();
    }
    ASSERT_TRUE(gc().WinLoseCheckPending());
    ASSERT_TRUE(Shot()->object().activeInHierarchy());
  }
};

TEST_F(SettlingTest, BallsHeldOnlyByAClearedGroupFallHalfASecondAfterTheResolution) {
  // Row 0 holds the pair the shot completes; five balls hang from it down the left wall.
  BuildLevel(
      {"11000000000", "3000000000", "40000000000", "3000000000", "40000000000", "3000000000"});
  WaitUntilReady();
  Shoot(BallSpriteType::b_1, 0, 2);
  ASSERT_EQ(Kind(0, 2), BallSpriteType::b_1);
  for (int i = 0; i < 30 && gc().combo == 0; ++i) Step();
  ASSERT_EQ(gc().combo, 1);
  StepSeconds(0.45f);
  EXPECT_EQ(Made("falling"), 0);
  StepSeconds(0.1f);
  EXPECT_EQ(Made("falling"), 5);
  Step();
  for (int r = 1; r <= 5; ++r) EXPECT_TRUE(Cell(r, 0).isEmpty) << r;
  EXPECT_TRUE(gc().listEnabledBalls.empty());
}

TEST_F(SettlingTest, ALoneTopRowBallFalls) {
  BuildLevel({"00000100000"});
  Shoot(BallSpriteType::b_2, 0, 0);
  ASSERT_EQ(Kind(0, 0), BallSpriteType::b_2);
  StepSeconds(0.8f);
  EXPECT_TRUE(Cell(0, 5).isEmpty);
  EXPECT_TRUE(Cell(0, 0).isEmpty);
  EXPECT_EQ(Made("falling"), 2);
}

// Chains hanging from the two end columns of row 0 stay; the drop check floods from every top
// cell, the first and the last included. A ball touching neither falls, so the check did run.
TEST_F(SettlingTest, ChainsHangingFromEitherEndColumnOfTheTopRowStay) {
  BuildLevel({"10000000001", "1000000001", "10000100001"});
  WaitUntilReady();
  gc().clearAllMatchedTimer = 0.05f;  // a resolution with no group starts the drop check
  StepSeconds(1.0f);
  for (const auto& [row, column] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 10}, {1, 9}, {2, 10}}) {
    EXPECT_EQ(Kind(row, column), BallSpriteType::b_1) << row << "," << column;
  }
  EXPECT_TRUE(Cell(2, 5).isEmpty) << "the loose ball fell";
  EXPECT_EQ(Made("falling"), 1);
}

struct DropCase {
  const char* name;
  int mission;
  char kind;
  int falling;
  int birdTargets;
  int dragonTargets;
};
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}

class DropByMissionTest : public SettlingTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropByMissionTest, ABallLeavesTheBoardAsItsMissionSays) {
  const DropCase& c = GetParam();
  BuildLevel({std::string(1, c.kind) + "0000000000"}, c.mission);
  Cell(0, 0).Drop();
  Cell(0, 0).Drop();  // a second drop in the same frame does nothing
  Step(2);
  EXPECT_TRUE(Cell(0, 0).isEmpty);
  EXPECT_EQ(Made("falling"), c.falling);
  EXPECT_EQ(Made("targetBird"), c.birdTargets);
  EXPECT_EQ(Made("targetDragon"), c.dragonTargets);
  EXPECT_EQ(Sounds(AudioClipType::AC_DRAGON_RESCURE), c.dragonTargets);
  EXPECT_EQ(lc().score(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropByMissionTest,
                         ::testing::Values(DropCase{"BirdRescued", 2, 'b', 0, 1, 0},
                                           DropCase{"BirdFallsInMission1", 1, 'b', 1, 0, 0},
                                           DropCase{"DragonRescued", 4, 'i', 0, 0, 1},
                                           DropCase{"DragonFallsInMission2", 2, 'i', 1, 0, 0},
                                           DropCase{"AnimalVanishesInMission1", 1, 'g', 0, 0, 0},
                                           DropCase{"AnimalHVanishesInMission5", 5, 'h', 0, 0, 0},
                                           DropCase{"AnimalFallsInMission2", 2, 'g', 1, 0, 0},
                                           DropCase{"ColourFalls", 1, '3', 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettlingTest, AFallingBallHopsUpAndNeverStartsWithPlusTwoSideways) {
  BuildLevel({});
  std::map<int, int> sideways;
  for (int i = 0; i < 200; ++i) {
    SceneObject& falling = Cell(0, 0).ballDropEffectPrefap.Instantiate({0, 0, 0});
    const Vec2 v = falling.GetComponent<Rigidbody>()->velocity();
    EXPECT_EQ(v.y, 1);
    ++sideways[static_cast<int>(v.x)];
    EXPECT_FLOAT_EQ(falling.GetComponent<Rigidbody>()->gravityScale(), 2);
  }
  EXPECT_EQ(sideways.size(), 4u);
  EXPECT_EQ(sideways.count(2), 0u);
  EXPECT_EQ(sideways.begin()->first, -2);
}

TEST_F(SettlingTest, TheShotAndNextBallsTakeColoursOnTheBoardButABombShotKeepsItsKind) {
  BuildLevel({"12341234123", "4123412341"});
  WaitUntilReady();
  Shoot(BallSpriteType::b_4, 1, 4);
  WaitForShotWhileCheckPending();
  Shot()->type(BallSpriteType::b_5);
  gc().nextBulletBallscr->type(BallSpriteType::b_5);
  StepSeconds(1.0f);
  EXPECT_NE(Shot()->type(), BallSpriteType::b_5);
  EXPECT_TRUE(gc().CheckHaveColorInBoard(Shot()->type()));
  EXPECT_NE(gc().nextBulletBallscr->type(), BallSpriteType::b_5);

  Shoot(BallSpriteType::b_4, 1, 6);
  WaitForShotWhileCheckPending();
  Shot()->type(BallSpriteType::b_n);
  StepSeconds(1.0f);
  EXPECT_EQ(Shot()->type(), BallSpriteType::b_n);
}

struct LastShotCase {
  const char* name;
  int mission;
  std::string row0;
  int wins;
  int loses;
};
void PrintTo(const LastShotCase& c, std::ostream* os) {
  *os << c.name;
}

class DecidingTest : public SettlingTest {
 protected:
  int wins() { return lc().endSequences().winSequenceStarts(); }
  // A lost classic level first offers extra shots; either way the level was lost.
  int loses() {
    return lc().endSequences().loseSequenceStarts() + lc().endSequences().outOfBallsOffers();
  }
};

class LastShotTest : public DecidingTest, public ::testing::WithParamInterface<LastShotCase> {};

TEST_P(LastShotTest, TheBoardDecidesTheLevelAfterTheLastShot) {
  const LastShotCase& c = GetParam();
  BuildLevel({c.row0}, c.mission, 2);
  const int shotsBefore = lc().numBall();
  Shoot(BallSpriteType::b_4, 0, 8);
  StepSeconds(1.0f);
  EXPECT_EQ(wins() + loses(), 0);
  Shoot(BallSpriteType::b_1, 0, 2);  // completes and clears the 1s on the left
  StepSeconds(1.5f);
  if (c.wins == 0) {
    EXPECT_EQ(lc().numBall(), shotsBefore - 2);
  } else {
    EXPECT_LE(lc().numBall(), LevelEndSequences::kTimedBonusBalls)
        << "a won timed level turns what is left into at most eight bonus balls";
  }
  EXPECT_EQ(wins(), c.wins);
  EXPECT_EQ(loses(), c.loses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastShotTest,
    ::testing::Values(LastShotCase{"BallsLeftLose", 2, "11000000033", 0, 1},
                      LastShotCase{"EmptyBoardDecidesNothing", 2, "11000000000", 0, 0},
                      LastShotCase{"TimerMissionWinsOnAnEmptyBoard", 5, "11000000000", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The check after the second-to-last shot is still waiting when the last shot is fired: it must
// not decide the level while that shot flies, nor before the shot's matches have cleared. Here the
// first shot makes a pair beside the lone ball and the last one completes and clears the group,
// emptying the board: nothing decides a rescue level on an empty board, and the timed level is
// won.
struct PendingCheckCase {
  const char* name;
  int mission;
  int wins;
};
void PrintTo(const PendingCheckCase& c, std::ostream* os) {
  *os << c.name;
}

class PendingCheckTest : public DecidingTest,
                         public ::testing::WithParamInterface<PendingCheckCase> {};

TEST_P(PendingCheckTest, ALastShotFiredWhileACheckIsPendingCounts) {
  const PendingCheckCase& c = GetParam();
  BuildLevel({"10000000000"}, c.mission, 2);
  lc().numBall(2);  // the timed mission has unlimited shots; two here, as in the rescue level
  Shoot(BallSpriteType::b_1, 0, 1);  // a pair, no match: the drop check and then the check start
  for (int i = 0; i < 120 && !gc().isCheckingDrop; ++i) Step();
  ASSERT_TRUE(gc().isCheckingDrop);
  for (int i = 0; i < 120 && gc().isCheckingDrop; ++i) Step();
  // The drop check is over; its win/lose check waits 0.2 s, less than the last shot's flight.
  ASSERT_TRUE(gc().WinLoseCheckPending());
  ASSERT_TRUE(Shot() && Shot()->object().activeInHierarchy());
  Shot()->type(BallSpriteType::b_1);
  ShootToward(CellWorld(0, 2));
  ASSERT_EQ(lc().numBall(), 0);
  Handle<SceneObject> flying(Shot()->object());
  for (int i = 0; i < 120 && flying; ++i) {
    ASSERT_EQ(wins() + loses(), 0) << "decided while the last shot flies, frame " << i;
    Step();
  }
  ASSERT_FALSE(flying);
  StepSeconds(2.0f);
  EXPECT_TRUE(gc().listEnabledBalls.empty());
  EXPECT_EQ(wins(), c.wins);
  EXPECT_EQ(loses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Missions, PendingCheckTest,
                         ::testing::Values(PendingCheckCase{"RescueLevelStaysOpen", 2, 0},
                                           PendingCheckCase{"TimedLevelIsWon", 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Endless mode's ceiling holds nothing, so a shot may fly on over the board for good; the checks
// there decide nothing and must not wait for it.
TEST_F(SettlingTest, InEndlessModeAShotFlyingOffTheTopHoldsNoCheck) {
  BuildLevel({"00000000000", "0000000000", "00000000001"}, LevelControl::kMissionEndless);
  WaitUntilReady();
  ShootAt({0, 0, 0});
  Handle<SceneObject> flying(Shot()->object());
  gc().clearAllMatchedTimer = 0.05f;  // a resolution with no group: drop check, then the check
  for (int i = 0; i < 60 && !gc().WinLoseCheckPending(); ++i) Step();
  ASSERT_TRUE(gc().WinLoseCheckPending());
  StepSeconds(0.5f);
  EXPECT_TRUE(flying) << "the shot is still on its way up";
  EXPECT_FALSE(gc().WinLoseCheckPending());
}

TEST_F(SettlingTest, TheBoardSlidesAtTwoPerSecondUntilItsDeepestBallRestsAtMaxY) {
  std::vector<std::string> rows(18, "00000000000");
  for (size_t r = 1; r < rows.size(); r += 2) rows[r] = "0000000000";
  rows[0] = "11111111111";
  rows[17] = "0000100000";
  BuildLevel(rows);
  WaitUntilReady();
  ASSERT_FLOAT_EQ(gc().maxYPos, 0.75f);
  ASSERT_NEAR(CellWorld(17, 4).y, 0.75f, 1e-4f);
  // Deepest ball at -2.0: the board must rise by 2.75.
  gc().PlaceBoard({0, 5.95f, 0});
  ASSERT_NEAR(CellWorld(17, 4).y, -2.0f, 1e-4f);
  gc().moveBoardTimer = 0.05f;
  int frames = 0;
  while (frames < 50 && !gc().isMovingBoard) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(gc().isMovingBoard);
  const int startFrame = frames;
  while (frames < 400 && gc().isMovingBoard) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(board->transform().position().y, 5.95f + 2.75f, 1e-4f);
  EXPECT_NEAR(static_cast<float>(frames - startFrame) / 60, 2.75f / 2, 2.0f / 60);
}

TEST_F(SettlingTest, WithOnlyTopRowBallsTheBoardGoesStraightToItsLowestHeight) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  gc().PlaceBoard({0, 6, 0});
  gc().MoveBoard();
  EXPECT_FLOAT_EQ(board->transform().position().y, kMinBoardY);
  EXPECT_FALSE(gc().isMovingBoard);
}
}  // namespace
