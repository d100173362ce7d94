// Endless mode on the real play scene, played by the pointer-input bot with a fixed seed: the
// board scrolls rows in with the same cell objects, dragons come, and the game ends once at the
// scene's loss line with its score kept as the endless best.
#include <gtest/gtest.h>

#include <optional>

#include "balls/ball.h"
#include "board/gameplay_control.h"
#include "bot/level_bot.h"
#include "level/level_control.h"
#include "support/play_level_fixture.h"

namespace {
int LiveCells(World& world) {
  int cells = 0;
  for (const auto& object : world.objects()) cells += !object->destroyPending() && object->GetComponent<Ball>();
  return cells;
}

TEST_F(PlayLevelTest, TheBotPlaysAnEndlessGameToTheLossLineAndItsScoreBecomesTheBest) {
  scenes::Prepare({std::nullopt, true});
  Random::Seed(3);
  ASSERT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
  Step();
  GameplayControl& gc = *GameplayControl::instance;
  LevelControl& level = *LevelControl::instance;
  ASSERT_EQ(level.missionId, LevelControl::kMissionEndless);
  ASSERT_TRUE(gc.lastPosEndlessMode && gc.lastPosEndlessMode->activeSelf());
  const int cells = LiveCells(world());

  bool dragonSeen = false;
  std::optional<float> deepestAtTheEnd;
  int scoreBeforeTheEnd = 0;
  LevelBot bot([&] {
    if (!gc.endGame) scoreBeforeTheEnd = level.score();
    Step();
    dragonSeen = dragonSeen || world().FindWithTag("DragonBall") != nullptr;
    if (gc.endGame && !deepestAtTheEnd) deepestAtTheEnd = gc.GetMaxYBall()->worldPosition().y;
  });
  const LevelBot::Outcome outcome = bot.Play(3000);

  ASSERT_TRUE(outcome.decided) << outcome.shotsFired << " shots";
  ASSERT_TRUE(deepestAtTheEnd.has_value());
  EXPECT_LT(*deepestAtTheEnd, gc.lastPosEndlessMode->transform().position().y);
  EXPECT_GT(gc.EndlessModeUpdateBoardCount, 5);
  EXPECT_TRUE(dragonSeen);
  EXPECT_EQ(LiveCells(world()), cells) << "rows scrolled in reuse the cells";
  // Kept when the game ended; the last match and its falling balls may still score after that.
  EXPECT_GT(scoreBeforeTheEnd, 0);
  EXPECT_GE(GameManager::dataSave->bestScoreEndlessMode, scoreBeforeTheEnd);
  EXPECT_LE(GameManager::dataSave->bestScoreEndlessMode, level.score());

  const float boardY = gc.Board->transform().position().y;
  Step(120);
  EXPECT_EQ(gc.Board->transform().position().y, boardY);
  EXPECT_EQ(level.endSequences().loseSequenceStarts(), 1);
  EXPECT_EQ(level.endSequences().outOfBallsOffers(), 0);
}
}  // namespace
