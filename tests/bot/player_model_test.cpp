// The player models: the expert takes the planner's best shot dead on and swaps on a clear gain;
// the casual player aims with a spread (wider off a wall), sometimes takes a lesser shot and looks
// at the next ball less often, the same way again for the same seed.
#include "bot/player_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bot/level_bot.h"
#include "bot/shot_planner.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "support/play_level_fixture.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kDraws = 4000;

std::vector<ShotPlanner::Plan> ThreePlans() {
  std::vector<ShotPlanner::Plan> plans(3);
  for (int i = 0; i < 3; ++i) plans[static_cast<size_t>(i)].value = 300 - 100 * i;
  return plans;
}

// How often each of the three plans is chosen, out of kDraws.
std::vector<int> Choices(PlayerModel player) {
  const auto plans = ThreePlans();
  std::vector<int> counts(3);
  for (int i = 0; i < kDraws; ++i)
    ++counts[static_cast<size_t>(player.Choose(plans) - plans.data())];
  return counts;
}

TEST(PlayerModel, TheExpertAlwaysTakesTheBestShotAndTheCasualPlayerSometimesALesserOne) {
  EXPECT_EQ(Choices(PlayerModel::Expert()), (std::vector<int>{kDraws, 0, 0}));
  const auto casual = Choices(PlayerModel::Casual(7));
  const PlayerModel::Habits habits = PlayerModel::Casual(7).habits();
  // Within four standard deviations of the habits' shares.
  const auto near = [](int count, float share) {
    return std::abs(count - kDraws * share) < 4 * std::sqrt(kDraws * share * (1 - share));
  };
  EXPECT_TRUE(near(casual[1], habits.secondBestChance)) << casual[1];
  EXPECT_TRUE(near(casual[2], habits.thirdBestChance)) << casual[2];
  EXPECT_GT(casual[0], casual[1] + casual[2]) << "the best shot stays the usual one";
}

TEST(PlayerModel, AChoiceNeverGoesPastTheShotsThereAre) {
  PlayerModel casual = PlayerModel::Casual(3);
  EXPECT_EQ(casual.Choose({}), nullptr);
  const std::vector<ShotPlanner::Plan> one(1);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(casual.Choose(one), one.data());
}

TEST(PlayerModel, TheSameSeedPlaysTheSameHand) {
  const auto plans = ThreePlans();
  PlayerModel a = PlayerModel::Casual(11), b = PlayerModel::Casual(11), c = PlayerModel::Casual(12);
  int differ = 0;
  for (int i = 0; i < 200; ++i) {
    const auto* pick = a.Choose(plans);
    EXPECT_EQ(pick, b.Choose(plans));
    differ += pick != c.Choose(plans);
  }
  EXPECT_GT(differ, 0) << "another seed plays another hand";
}

TEST(PlayerModel, SwapsOnAClearGainOnlyAndTheCasualPlayerLooksLessOften) {
  PlayerModel expert = PlayerModel::Expert();
  const int gain = expert.habits().swapGain;
  EXPECT_TRUE(expert.Swaps(100, 100 + gain));
  EXPECT_FALSE(expert.Swaps(100, 100 + gain - 1));
  EXPECT_TRUE(expert.Swaps(std::nullopt, 0)) << "the ball in hand reaches nothing";
  PlayerModel casual = PlayerModel::Casual(5);
  int swaps = 0;
  for (int i = 0; i < kDraws; ++i) swaps += casual.Swaps(std::nullopt, 0);
  const float share = casual.habits().swapLookChance;
  EXPECT_NEAR(swaps, kDraws * share, 4 * std::sqrt(kDraws * share * (1 - share)));
  EXPECT_FALSE(casual.Swaps(100, 100 + casual.habits().swapGain - 1));
}

TEST(PlayerModel, OnlyTheTwoModelsHaveNames) {
  EXPECT_EQ(PlayerModel::Named("expert", 1)->name(), "expert");
  EXPECT_EQ(PlayerModel::Named("casual", 1)->name(), "casual");
  EXPECT_FALSE(PlayerModel::Named("Casual", 1));
  EXPECT_FALSE(PlayerModel::Named("", 1));
}

// The angle of the aim through `pointer` from the shot ball.
float AimDegrees(Vec3 pointer) {
  const Vec3 from = GameplayControl::instance->bulletBallPos;
  return std::atan2(pointer.y - from.y, pointer.x - from.x) * 180 / kPi;
}

// The spread, in degrees, of the casual player's aims for `plan`.
float Spread(PlayerModel& player, const ShotPlanner::Plan& plan) {
  double sum = 0, squares = 0;
  constexpr int kAims = 600;
  for (int i = 0; i < kAims; ++i) {
    const float off = AimDegrees(player.PointerFor(plan)) - plan.angle * 180 / kPi;
    sum += off;
    squares += off * off;
  }
  return static_cast<float>(std::sqrt(squares / kAims - (sum / kAims) * (sum / kAims)));
}

TEST_F(PlayLevelTest, TheCasualPlayerAimsWithASpreadThatIsWiderOffAWall) {
  ASSERT_TRUE(StartLevel(1, 77));
  ShotPlanner::Plan straight, offWall;
  straight.angle = 80 * kPi / 180;
  offWall.angle = 60 * kPi / 180;
  offWall.offWall = true;
  for (ShotPlanner::Plan* plan : {&straight, &offWall}) {
    plan->pointer = *ShotPlanner::PointerFor({std::cos(plan->angle), std::sin(plan->angle)});
  }
  PlayerModel expert = PlayerModel::Expert();
  ShotPlanner::Plan planned = straight;
  planned.pointer.x +=
      0.01f;  // the planner's own point, even where the angle would round otherwise
  EXPECT_EQ(expert.PointerFor(planned), planned.pointer)
      << "the expert presses where the planner says";
  PlayerModel casual = PlayerModel::Casual(9);
  const auto& habits = casual.habits();
  EXPECT_NEAR(Spread(casual, straight), habits.aimSpreadDegrees, habits.aimSpreadDegrees * 0.15f);
  EXPECT_NEAR(Spread(casual, offWall), habits.wallSpreadDegrees, habits.wallSpreadDegrees * 0.15f);
  EXPECT_GT(habits.wallSpreadDegrees, habits.aimSpreadDegrees);
}
// Both players swap through the swap button on their own turns; the casual player does it on
// fewer of them.
TEST_F(PlayLevelTest, TheCasualPlayerSwapsLessOftenThanTheExpert) {
  const auto swapShare = [this](const char* player) {
    int swaps = 0, shots = 0;
    for (uint32_t seed : {7919u, 15838u, 23757u}) {
      EXPECT_TRUE(StartLevel(20, seed));
      LevelBot bot([this] { Step(); }, nullptr, *PlayerModel::Named(player, seed));
      const LevelBot::Outcome outcome = bot.Play(std::min(LevelControl::instance->numBall(), 60));
      swaps += outcome.swaps;
      shots += outcome.shotsFired;
    }
    return shots ? static_cast<double>(swaps) / shots : 0.0;
  };
  const double expert = swapShare("expert");
  const double casual = swapShare("casual");
  EXPECT_GT(expert, 0.05) << "the expert swaps when the next ball is clearly better";
  EXPECT_LT(casual, expert * 0.8) << "casual " << casual << ", expert " << expert;
}
}  // namespace
