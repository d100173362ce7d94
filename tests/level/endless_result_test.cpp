// The end of an endless game: the score becomes the stored endless best when it beats it, the
// record is saved at once, and the run's summary names the best.
#include <gtest/gtest.h>

#include <string>

#include "game_data/game_manager.h"
#include "game_data/save_record_json.h"
#include "level/level_control.h"
#include "platform/core/run_summary.h"
#include "platform/store/key_value_store.h"
#include "support/level_scene.h"

namespace {
std::string Summary(const std::string& key) {
  for (const auto& [k, v] : RunSummary::entries()) {
    if (k == key) return v;
  }
  return "";
}

// The endless best as it is on disk, read back from the store.
int StoredEndlessBest() {
  const SaveRecordRead read = ReadSaveRecord(KeyValueStore::instance().GetString(GameManager::kSaveKey));
  return read.record ? read.record->bestScoreEndlessMode : -1;
}
}  // namespace

using EndlessResultTest = LevelSceneTest;

TEST_F(EndlessResultTest, ALostGameKeepsTheBetterOfItsScoreAndTheStoredBest) {
  const struct {
    int storedBest;
    int score;
    int bestAfter;
  } cases[] = {{0, 0, 0}, {0, 350, 350}, {500, 499, 500}, {500, 500, 500}, {500, 501, 501}};
  for (const auto& c : cases) {
    GameManager::dataSave->bestScoreEndlessMode = c.storedBest;
    GameManager::SaveData();
    LevelControl& lc = StartEndless();
    lc.score(c.score);
    lc.Lose();
    lc.Lose();  // decided already: nothing more
    EXPECT_EQ(GameManager::dataSave->bestScoreEndlessMode, c.bestAfter) << c.storedBest << " " << c.score;
    EXPECT_EQ(StoredEndlessBest(), c.bestAfter) << c.storedBest << " " << c.score;
    EXPECT_EQ(Summary("best"), std::to_string(c.bestAfter));
    EXPECT_EQ(lc.endSequences().loseSequenceStarts(), 1);
  }
}

// A classic level lost leaves the endless best alone.
TEST_F(EndlessResultTest, ALostClassicLevelDoesNotTouchTheEndlessBest) {
  AddLevel(1, LevelControl::kMissionRescueBirds);
  GameManager::dataSave->bestScoreEndlessMode = 40;
  LevelControl& lc = StartLevel(1);
  lc.score(900);
  lc.isBoughtBall = true;
  lc.Lose();
  EXPECT_EQ(GameManager::dataSave->bestScoreEndlessMode, 40);
  EXPECT_EQ(Summary("best"), "");
}
