// Endless mode on the real play scene, played by the pointer-input bot with a fixed seed: the
// board scrolls rows in with the same cell objects, dragons come, the game ends once at the
// scene's loss line, and the result popup keeps the better score as the endless best; its replay
// button starts the next game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "bot/level_bot.h"
#include "game_data/save_record_json.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "play/balls/ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_popup.h"
#include "support/play_level_fixture.h"

namespace {
int LiveCells(World& world) {
  int cells = 0;
  for (const auto& object : world.objects())
    cells += !object->destroyPending() && object->GetComponent<Ball>();
  return cells;
}

// The endless best as it is on disk.
int StoredEndlessBest() {
  const SaveRecordRead read =
      ReadSaveRecord(KeyValueStore::instance().GetString(GameManager::kSaveKey));
  return read.record ? read.record->bestScoreEndlessMode : -1;
}

class EndlessPlayTest : public PlayLevelTest {
 protected:
  // Plays one endless game with the bot to its result popup and checks the game on the way.
  int PlayOneGame() {
    GameplayControl& gc = *GameplayControl::instance;
    LevelControl& level = *LevelControl::instance;
    EXPECT_EQ(level.missionId, LevelControl::kMissionEndless);
    EXPECT_TRUE(gc.lastPosEndlessMode && gc.lastPosEndlessMode->activeSelf());
    const auto* panel = gc.minBoardPos->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(panel && !panel->enabled()) << "no board panel behind the endless board";
    const int cells = LiveCells(world());
    bool dragonSeen = false;
    std::optional<float> deepestAtTheEnd;
    LevelBot bot([&] {
      Step();
      dragonSeen = dragonSeen || world().FindWithTag("DragonBall") != nullptr;
      if (gc.endGame && !deepestAtTheEnd) deepestAtTheEnd = gc.GetMaxYBall()->worldPosition().y;
    });
    const LevelBot::Outcome outcome = bot.Play(3000);
    EXPECT_TRUE(outcome.decided) << outcome.shotsFired << " shots";
    EXPECT_TRUE(deepestAtTheEnd &&
                *deepestAtTheEnd < gc.lastPosEndlessMode->transform().position().y);
    EXPECT_GT(gc.EndlessModeUpdateBoardCount, 5);
    EXPECT_TRUE(dragonSeen);
    EXPECT_EQ(LiveCells(world()), cells) << "rows scrolled in reuse the cells";
    const float boardY = gc.Board->transform().position().y;
    EXPECT_TRUE(bot.PlayOutResult(60 * 60));
    EXPECT_EQ(gc.Board->transform().position().y, boardY) << "the board stopped at the end";
    EXPECT_EQ(level.endSequences().loseSequenceStarts(), 1);
    EXPECT_EQ(level.endSequences().outOfBallsOffers(), 0);
    return level.score();
  }
};

// The first game sets the best; before the second a best beyond reach is stored, which stays.
TEST_F(EndlessPlayTest, TwoGamesEndAtTheLossLineAndTheBetterScoreIsKeptAsTheBest) {
  scenes::Prepare({std::nullopt, true});
  Random::Seed(3);
  ASSERT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
  Step();
  constexpr int kBeyondReach = 999999999;
  int best = 0;
  for (int game = 0; game < 2; ++game) {
    const int score = PlayOneGame();
    ASSERT_FALSE(HasFailure()) << "game " << game;
    EXPECT_GT(score, 0);
    best = std::max(best, score);
    EXPECT_EQ(best, game == 0 ? score : kBeyondReach);
    const WinLosePopup& popup = *WinLosePopup::Instance;
    EXPECT_EQ(popup.tTittle->text(), "LEVEL FAILED");
    EXPECT_EQ(popup.tScore->text(), std::to_string(score));
    EXPECT_EQ(popup.tBest->text(), std::to_string(best));
    EXPECT_EQ(popup.tBPlayText->text(), "Continue");
    EXPECT_EQ(GameManager::dataSave->bestScoreEndlessMode, best);
    EXPECT_EQ(StoredEndlessBest(), best);
    if (game == 0) {
      LevelBot tapper([this] { Step(); });
      ASSERT_TRUE(tapper.Press("BReplay", &popup.object()));
      best = GameManager::dataSave->bestScoreEndlessMode = kBeyondReach;
      GameManager::SaveData();
      for (int i = 0; i < 600 && !LevelBot::Ready(); ++i) Step();
      ASSERT_TRUE(LevelBot::Ready()) << "a new endless game after the replay button";
      EXPECT_EQ(LevelControl::instance->score(), 0);
    }
  }
}
}  // namespace
