// Game steps of the real play scene (level 1) on the headless engine, without drawing: what the
// game's 120 steps a second cost apart from the pictures.
//   - BM_IdleLevelStep: the level idle, the shot in hand; only the swap ring turns;
//   - BM_ShotStep: the demo bot's shots, each step from the release until the board stands
//     still again (the ball's flight, its landing, the clear and the falling balls).
// Counters: steps per shot.
#include <benchmark/benchmark.h>

#include <optional>

#include "bot/level_bot.h"
#include "bot/shot_planner.h"
#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/step_clock.h"
#include "platform/core/world.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"
#include "support/bench_folder.h"

namespace {
constexpr int kLevel = 1;
// A shot that has not come to rest after this many steps ended the level (out of shots, won).
constexpr int kMaxStepsPerShot = 120 * 20;

EngineConfig HeadlessConfig() {
  EngineConfig config;
  config.headless = true;
  config.seed = 5;
  config.dataDir = BenchFolder("data").string();
  return config;
}

// The play scene on level 1 in a headless engine, stepped one game step at a time.
class PlayLevel {
 public:
  PlayLevel() : engine_(HeadlessConfig()) {
    debug::SetLogQuiet(true);
    GameManager::Reset();
    scenes::RegisterAll();
    Restart();
  }
  void Restart() {
    scenes::Prepare({kLevel, false});
    engine_.world().LoadSceneNow(scenes::kPlayScene);
    bot_.WaitUntilReady(120 * 10);
  }
  void Step() { engine_.Step(StepClock::kStepSeconds); }
  // Aims the best shot for the ball in hand and releases it.
  void Shoot() {
    const std::optional<ShotPlanner::Plan> aim =
        ShotPlanner::Best(GameplayControl::instance->currentBulletBall->type());
    if (aim) bot_.Tap(aim->pointer);
  }

 private:
  Engine engine_;
  LevelBot bot_{[this] { Step(); }};
};

void BM_IdleLevelStep(benchmark::State& state) {
  PlayLevel play;
  for (int i = 0; i < 120; ++i) play.Step();  // the board settles; only the ring moves on
  for (auto _ : state) play.Step();
}

void BM_ShotStep(benchmark::State& state) {
  PlayLevel play;
  int64_t shots = 0;
  int64_t steps = 0;
  int stepsOfThisShot = kMaxStepsPerShot;
  for (auto _ : state) {
    if (LevelBot::Ready() || stepsOfThisShot >= kMaxStepsPerShot) {
      state.PauseTiming();
      if (!LevelBot::Ready()) play.Restart();
      play.Shoot();
      stepsOfThisShot = 0;
      ++shots;
      state.ResumeTiming();
    }
    play.Step();
    ++stepsOfThisShot;
    ++steps;
  }
  state.counters["steps_per_shot"] =
      shots > 0 ? static_cast<double>(steps) / static_cast<double>(shots) : 0;
}
}  // namespace

BENCHMARK(BM_IdleLevelStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotStep)->Unit(benchmark::kMicrosecond);
