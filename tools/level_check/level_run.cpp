/*
 * Plays single levels with the bot on a manually stepped engine and records how they went.
 * PlayLevel loads the play scene, lets the bot advance frames through step, then reads the result
 * from LevelControl. If setup fails, it returns a run whose remaining fields keep their defaults.
 * ShippedLevels lists what GameManager::dataDic holds, so that table must be loaded first.
 */
#include "level_run.h"

#include <algorithm>

#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "platform/base/random.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "play/level/level_control.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Frames after the decision for the win sequence's bonus shots to reach the jars.
constexpr int kSettleFrames = 60 * 20;
constexpr int kMissionOnTheClock = 5;
}  // namespace

std::vector<int> ShippedLevels() {
  std::vector<int> levels;
  for (const auto& [number, data] : GameManager::dataDic) levels.push_back(number);
  std::sort(levels.begin(), levels.end());
  return levels;
}

LevelRun PlayLevel(Engine& engine, int level, uint32_t seed, int shotLimit,
                   const std::string& player) {
  Time::timeScale(1);
  scenes::Prepare({level, false});
  // Seeding comes before the scene loads, so random choices made during loading follow the seed
  // too.
  Random::Seed(seed);
  LevelRun run{.level = level, .seed = seed, .player = player};
  auto model = PlayerModel::Named(player, seed);
  if (!model) return run;
  if (!engine.world().LoadSceneNow(scenes::kPlayScene)) return run;
  const auto step = [&engine] { engine.Step(kFrame); };
  step();
  LevelControl* control = LevelControl::instance;
  if (!control) return run;
  run.mission = control->missionId;
  run.maxScore = control->scoreMax;
  if (run.mission == kMissionOnTheClock) {
    run.timerGiven = control->targetValue();
  } else {
    run.shotsGiven = control->numBall();
  }
  const double start = Time::time();
  LevelBot bot(step, nullptr, std::move(*model));
  const auto outcome = bot.Play(std::min(control->numBall(), shotLimit));
  run.seconds = Time::time() - start;
  run.shotsFired = outcome.shotsFired;
  run.decided = outcome.decided;
  run.won = control->endSequences().winSequenceStarts() == 1;
  for (int i = 0; i < kSettleFrames && !LevelBot::ResultShown(); ++i) step();
  for (int i = 0; i < kSettleFrames / 4; ++i) step();  // the last bonus balls fall
  // Compares pointers before using control, because the level may have been replaced while the
  // frames ran.
  if (LevelControl::instance == control) {
    run.score = control->score();
    run.stars = std::max(0, control->star());
  }
  return run;
}
