// The bot's shot planner foresees where a real shot lands: aims across the whole fan, straight and
// off the walls, fired through pointer input on a shipped level, land in the cell it named; and it
// ranks every cell a shot can reach, best first, once each.
#include "bot/shot_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <unordered_set>

#include "bot/level_bot.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "support/play_level_fixture.h"

namespace {
constexpr float kPi = 3.14159265f;

std::set<Ball*> EmptyCells() {
  std::set<Ball*> empty;
  for (const auto& row : GameplayControl::instance->listAllBalls) {
    for (const Handle<Ball>& cell : row) {
      if (cell && cell->isEmpty) empty.insert(cell.get());
    }
  }
  return empty;
}

// The cell that was empty before the shot and holds a ball once the shot has landed.
Ball* FilledSince(const std::set<Ball*>& before) {
  for (Ball* cell : before) {
    if (!cell->isEmpty) return cell;
  }
  return nullptr;
}

TEST_F(PlayLevelTest, ThePlannerForeseesWhereRealShotsLand) {
  ASSERT_TRUE(StartLevel(1, 77));
  LevelBot bot([this] { Step(); });
  int agreed = 0, fired = 0;
  std::ostringstream misses;
  for (float degrees = 15; degrees <= 165; degrees += 7.5f) {
    ASSERT_TRUE(bot.WaitUntilReady(1200));
    const Vec2 direction{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
    const auto pointer = ShotPlanner::PointerFor(direction);
    if (!pointer) continue;  // too flat to aim with a finger on the screen
    Ball* foreseen = ShotPlanner::LandingOf(direction);
    const std::set<Ball*> before = EmptyCells();
    bot.Tap(*pointer);
    Ball* landed = nullptr;
    for (int frame = 0; frame < 240 && !landed; ++frame) {
      Step();
      landed = FilledSince(before);
    }
    ++fired;
    if (landed && landed == foreseen) {
      ++agreed;
    } else {
      misses << " " << degrees << "deg: foreseen " << (foreseen ? foreseen->y : -1) << ","
             << (foreseen ? foreseen->x : -1) << " landed " << (landed ? landed->y : -1) << ","
             << (landed ? landed->x : -1) << ";";
    }
  }
  EXPECT_GE(fired, 15);
  // Grazing touches and two balls touched within one physics step may go either way.
  EXPECT_GE(agreed, fired * 9 / 10) << agreed << " of " << fired << " agreed;" << misses.str();
}
TEST_F(PlayLevelTest, TheRankedShotsReachEachCellOnceBestFirstAndKnowTheirBounce) {
  ASSERT_TRUE(StartLevel(9, 7919));
  LevelBot bot([this] { Step(); });
  ASSERT_TRUE(bot.WaitUntilReady(1200));
  const BallSpriteType kind = GameplayControl::instance->currentBulletBall->type();
  const auto ranked = ShotPlanner::Ranked(kind);
  ASSERT_GE(ranked.size(), 3u);
  const auto best = ShotPlanner::Best(kind);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->landing, ranked.front().landing);
  std::unordered_set<Ball*> cells;
  int offWall = 0;
  for (size_t i = 0; i < ranked.size(); ++i) {
    const ShotPlanner::Plan& plan = ranked[i];
    EXPECT_TRUE(cells.insert(plan.landing).second) << "one aim per cell";
    if (i) {
      EXPECT_LE(plan.value, ranked[i - 1].value) << "best first";
    }
    const Vec2 direction{std::cos(plan.angle), std::sin(plan.angle)};
    EXPECT_EQ(ShotPlanner::LandingOf(direction), plan.landing) << "the plan's own aim lands there";
    // Followed straight to its cell's height, a straight shot stays inside the wall lines and a
    // bank shot ends past one (cells within a ball of the line may go either way).
    const Vec3 from = GameplayControl::instance->bulletBallPos;
    const float reach = (plan.landing->worldPosition().y - from.y) / direction.y;
    const float past = std::abs(from.x + direction.x * reach) - GameplayControl::kWallLine;
    if (std::abs(past) > 2 * Ball::ballRadius) {
      EXPECT_EQ(plan.offWall, past > 0)
          << "plan " << i << " at " << plan.angle * 180 / kPi << " degrees";
    }
    offWall += plan.offWall;
  }
  EXPECT_GT(offWall, 0) << "some cells are reached off a wall";
  EXPECT_LT(offWall, static_cast<int>(ranked.size()));
  // Every cell that some aim of the fan reaches is among them.
  for (float degrees = 10; degrees <= 170; degrees += 0.5f) {
    const Vec2 direction{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
    Ball* landing =
        ShotPlanner::PointerFor(direction) ? ShotPlanner::LandingOf(direction) : nullptr;
    if (landing) {
      EXPECT_TRUE(cells.count(landing))
          << "the cell reached at " << degrees << " degrees is not ranked";
    }
  }
}

TEST_F(PlayLevelTest, AShotAimedFlatOrDownLandsNowhere) {
  ASSERT_TRUE(StartLevel(9, 7919));
  LevelBot bot([this] { Step(); });
  ASSERT_TRUE(bot.WaitUntilReady(1200));
  for (const Vec2 direction : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}, Vec2{0.5f, -1}}) {
    EXPECT_EQ(ShotPlanner::LandingOf(direction), nullptr) << direction.x << "," << direction.y;
    EXPECT_FALSE(ShotPlanner::PointerFor(direction));
  }
}
}  // namespace
