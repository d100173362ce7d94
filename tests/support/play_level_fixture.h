#pragma once
// The real play scene on a level of the shipped level file, for tests that play it.

#include <cstdint>

#include "game_data/game_manager.h"
#include "platform/base/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"
#include "support/engine_fixture.h"

class PlayLevelTest : public EngineTest {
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
  // The first level of the shipped level file with `mission`, or 0.
  static int FirstLevelOf(int mission) {
    int first = 0;
    for (const auto& [number, data] : GameManager::dataDic) {
      if (data.missionId == mission && (first == 0 || number < first)) first = number;
    }
    return first;
  }
  // Loads the play scene on a classic level, as `hexpop --level N` does, and runs its set-up.
  bool StartLevel(int level, uint32_t seed) {
    Time::timeScale(1);  // a result popup left the last level frozen
    scenes::Prepare({level, false});
    Random::Seed(seed);
    if (!world().LoadSceneNow(scenes::kPlayScene)) return false;
    Step();
    return true;
  }
};
