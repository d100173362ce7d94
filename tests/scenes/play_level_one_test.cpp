#include <gtest/gtest.h>

#include "board/gameplay_control.h"
#include "game_data/game_manager.h"
#include "level/level_control.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/time.h"
#include "platform/world.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"
#include "support/engine_fixture.h"
#include "support/level_bot.h"

namespace {
class PlayLevelOneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameManager::Reset();
    Time::timeScale(1);
    scenes::RegisterAll();
  }
  void TearDown() override {
    Time::timeScale(1);
    EngineTest::TearDown();
    GameManager::Reset();
  }
};

int StarsFor(float fill) {
  if (fill > 0.914f) return 3;
  if (fill >= 0.583f) return 2;
  if (fill >= 0.266f) return 1;
  return 0;
}

// Plays level 1 from the real scene through pointer input only, to its end.
TEST_F(PlayLevelOneTest, APlayerOfPointerInputFinishesLevelOneAndTheCountersAgree) {
  scenes::Prepare({1, false});
  ASSERT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
  Step();
  LevelControl& level = *LevelControl::instance;
  const int shotsAtStart = level.numBall();
  ASSERT_EQ(level.missionId, 1);
  ASSERT_GT(shotsAtStart, 1);

  LevelBot bot([this] { Step(); });
  const LevelBot::Outcome outcome = bot.Play(shotsAtStart);

  ASSERT_TRUE(outcome.decided) << "the level must end within its shots";
  EXPECT_EQ(level.numBall(), shotsAtStart - outcome.shotsFired)
      << "every release the bot made fired exactly one shot";
  EXPECT_EQ(level.tScore->text(), std::to_string(level.score()));
  const float fill = level.scoreBar->fillAmount();
  EXPECT_NEAR(fill, std::min(1.0f, static_cast<float>(level.score()) / static_cast<float>(level.scoreMax)), 1e-4f);
  EXPECT_EQ(level.star(), StarsFor(fill));

  const bool won = level.endSequences().winSequenceStarts() == 1;
  const bool lost = level.endSequences().outOfBallsOffers() + level.endSequences().loseSequenceStarts() == 1;
  EXPECT_NE(won, lost) << "exactly one outcome";
  if (won) {
    EXPECT_GE(level.targetValue(), level.targetNeed) << "won with the top row cleared";
    EXPECT_GT(level.score(), 0);
  } else {
    EXPECT_EQ(level.numBall(), 0) << "lost only once the shots ran out";
    EXPECT_LT(level.targetValue(), level.targetNeed);
  }
  EXPECT_TRUE(won) << "a reasonable player wins level 1 (shots used " << outcome.shotsFired << ")";
}
}  // namespace
