// The monkey's watch on the real play scene: a level played by the rules passes every check, and
// each kind of fault, planted in the running game, is caught by its own check within a few
// frames (a record changed by hand, a shot launched under the pause popup, a booster spent under
// it, an error line, a screen left black).
#include "bot/monkey_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "screens/fading.h"
#include "support/play_level_fixture.h"

namespace {
using Invariant = MonkeyWatch::Invariant;

class MonkeyWatchTest : public PlayLevelTest {
 protected:
  // Steps `frames` frames under the watch; the first failure, if any.
  std::optional<MonkeyWatch::Failure> Watch(MonkeyWatch& watch, int frames) {
    for (int i = 0; i < frames && !watch.failure(); ++i) {
      Step();
      watch.AfterFrame(frame_++);
    }
    return watch.failure();
  }
  bool OpenPause(MonkeyWatch& watch) {
    LevelBot bot([&] {
      Step();
      watch.AfterFrame(frame_++);
    });
    return bot.Press("BPause");
  }
  int64_t frame_ = 0;
};

TEST_F(MonkeyWatchTest, ALevelPlayedByTheRulesPassesEveryCheck) {
  ASSERT_TRUE(StartLevel(1, 7));
  GameManager::LoadSavedData();
  MonkeyWatch watch(engine(), true);
  LevelBot bot([&] {
    Step();
    watch.AfterFrame(frame_++);
  });
  bot.Play(200);
  ASSERT_TRUE(bot.PlayOutResult(60 * 60));
  Watch(watch, 300);
  EXPECT_FALSE(watch.failure().has_value()) << watch.failure()->what;
  EXPECT_GE(watch.recordMoves(), 1);  // the win
}

TEST_F(MonkeyWatchTest, EachPlantedFaultIsCaughtByItsCheck) {
  struct Plant {
    const char* name;
    bool underPause;
    std::function<void()> fault;
    Invariant caughtBy;
  };
  const Plant plants[] = {
      {"coins from nowhere", false,
       [] {
         GameManager::dataSave->coin += 7;
         GameManager::SaveData();
       },
       Invariant::kRecord},
      {"a record kept only in memory", false,
       [] {
         GameManager::dataSave->coin = 0;
         GameManager::dataSave->numItemBomb = 1;
       },
       Invariant::kRecord},
      {"a shot under the pause popup", true,
       [] {
         GameplayControl::instance->currentBulletBall->rig2D->velocity({0, 10});
       },
       Invariant::kThroughCover},
      {"a booster spent under the pause popup", true,
       [] {
         GameManager::dataSave->numItemBomb -= 1;
         GameManager::SaveData();
       },
       Invariant::kThroughCover},
      {"an error line", false, [] { debug::LogError("something broke"); }, Invariant::kError},
      {"a fade that never ends", false,
       [] {
         Fading::instance->alpha = 1;
         Fading::instance->fadeDir = 1;
       },
       Invariant::kSoftLock},
      {"frozen with nothing to press", false,
       [] {
         Time::timeScale(0);
         World::current().Find("Canvas")->SetActive(false);
       },
       Invariant::kSoftLock},
  };
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.name);
    ASSERT_TRUE(StartLevel(1, 7));
    GameManager::LoadSavedData();
    MonkeyWatch watch(engine(), true);
    ASSERT_FALSE(Watch(watch, 120).has_value()) << watch.failure()->what;
    if (plant.underPause) {
      ASSERT_TRUE(OpenPause(watch));
      ASSERT_FALSE(Watch(watch, 30).has_value()) << watch.failure()->what;
    }
    plant.fault();
    const std::optional<MonkeyWatch::Failure> failure = Watch(watch, 60 * 3);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->invariant, plant.caughtBy) << failure->what;
  }
}
}  // namespace
