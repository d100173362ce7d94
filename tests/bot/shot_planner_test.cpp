// The bot's shot planner foresees where a real shot lands: aims across the whole fan, straight and
// off the walls, fired through pointer input on a shipped level, land in the cell it named.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "play/balls/ball.h"
#include "play/board/gameplay_control.h"
#include "bot/level_bot.h"
#include "bot/shot_planner.h"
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
      misses << " " << degrees << "deg: foreseen " << (foreseen ? foreseen->y : -1) << "," << (foreseen ? foreseen->x : -1)
             << " landed " << (landed ? landed->y : -1) << "," << (landed ? landed->x : -1) << ";";
    }
  }
  EXPECT_GE(fired, 15);
  // Grazing touches and two balls touched within one physics step may go either way.
  EXPECT_GE(agreed, fired * 9 / 10) << agreed << " of " << fired << " agreed;" << misses.str();
}
}  // namespace
