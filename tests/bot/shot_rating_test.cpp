// The planner's rating of a shot: the group it clears and the balls that then fall, foreseen as
// the board then really plays them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/shot_planner.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "support/board_scene.h"

namespace {
class ShotRatingTest : public BoardTest {
 protected:
  // Builds the rows, loads a shot of `kind`, plans it, fires the plan and lets the board settle.
  ShotPlanner::Plan PlanAndShoot(const std::vector<std::string>& rows, BallSpriteType kind,
                                 int mission = 1) {
    BuildLevel(rows, mission);
    WaitUntilReady();
    Shot()->type(kind);
    const auto plan = ShotPlanner::Best(kind);
    EXPECT_TRUE(plan);
    if (!plan) return {};
    ShootAt(plan->pointer);
    WaitForLanding();
    for (int i = 0; i < 120; ++i) Step();
    return *plan;
  }
};

struct RatingCase {
  const char* name;
  std::vector<std::string> rows;
  BallSpriteType shot;
  int mission;
  int landingRow;
  int cleared;
  int dropped;
  int value;
  int fallen;  // balls the board then really drops (a rescued bird or dragon flies off instead)
};
void PrintTo(const RatingCase& c, std::ostream* os) {
  *os << c.name;
}

// A pair of colour 2 under the ceiling holds three balls below it (row 0 is the ceiling's). A ball
// cleared is worth 100, one that falls 150, a top-row cell cleared in "clear the top" 500, a bird
// that falls in "rescue the birds" and a dragon that falls in "rescue the dragon" 700, each ball of
// the shot's kind beside the landing cell 30, and each row the landing lies above row 22 is
// worth 3.
const std::vector<std::string> kPairHoldingThree = {"00000200000", "0000200000", "00003300000",
                                                    "0000300000"};
const std::vector<std::string> kPairHoldingABird = {"00000200000", "0000200000", "00003300000",
                                                    "0000b00000"};
const std::vector<std::string> kPairHoldingADragon = {"00000200000", "0000200000", "00003300000",
                                                      "0000i00000"};
// Clearing a group beside a row-0 ball leaves it alone under the ceiling, where it falls too.
const std::vector<std::string> kGroupBesideALoneTopBall = {"32000000000", "2000000000"};
const RatingCase kRatings[] = {
    {"ClearingThePairDropsTheThreeBelow", kPairHoldingThree, BallSpriteType::b_2, 2, 0, 3, 3,
     300 + 450 + 66, 3},
    {"InClearTheTopTheTopCellCountsToo", kPairHoldingThree, BallSpriteType::b_2, 1, 0, 3, 3,
     300 + 450 + 500 + 66, 3},
    {"InRescueTheBirdsAFallingBirdCountsToo", kPairHoldingABird, BallSpriteType::b_2, 2, 0, 3, 3,
     300 + 450 + 700 + 66, 2},
    {"InRescueTheDragonAFallingDragonCountsToo", kPairHoldingADragon, BallSpriteType::b_2, 4, 0, 3,
     3, 300 + 450 + 700 + 66, 2},
    {"ATopBallLeftAloneFalls", kGroupBesideALoneTopBall, BallSpriteType::b_2, 2, 0, 3, 1,
     300 + 150 + 66, 1},
    {"NoGroupNoDrop", {"11111111111"}, BallSpriteType::b_4, 2, 1, 0, 0, 63, 0},
};

class ShotRatingCases : public ShotRatingTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(ShotRatingCases, ThePlanForeseesTheClearAndTheFallAndRatesThem) {
  const RatingCase& c = GetParam();
  const ShotPlanner::Plan plan = PlanAndShoot(c.rows, c.shot, c.mission);
  ASSERT_NE(plan.landing, nullptr);
  EXPECT_EQ(plan.landing->y, c.landingRow);
  EXPECT_EQ(plan.cleared, c.cleared);
  EXPECT_EQ(plan.dropped, c.dropped);
  EXPECT_EQ(plan.value, c.value);
  EXPECT_EQ(Made("falling"), c.fallen);
}

INSTANTIATE_TEST_SUITE_P(Boards, ShotRatingCases, ::testing::ValuesIn(kRatings),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
