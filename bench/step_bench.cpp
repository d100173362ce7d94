// Game steps of the real play scene (level 1) on the headless engine, without drawing: what the
// game's 120 steps a second cost apart from the pictures.
//   - BM_IdleLevelStep: the level idle, the shot in hand; only the swap ring turns;
//   - BM_ShotStep: the demo bot's shots, each step from the release until the board stands
//     still again (the ball's flight, its landing, the clear and the falling balls).
// Each runs hot (arg 0: the step's memory stays in the caches, as a tight loop of steps keeps it)
// and after drawing (arg 1: between steps 8 MB are written, as a drawn frame's pixels and display
// list push the step's objects out of the caches in the game, so what a step touches counts).
// Counters: steps per shot.
#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <vector>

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
constexpr size_t kDrawingBytes = 8 << 20;
// A shot that has not come to rest after this many steps ended the level (out of shots, won).
constexpr int kMaxStepsPerShot = 120 * 20;

EngineConfig HeadlessConfig() {
  EngineConfig config;
  config.headless = true;
  config.seed = 5;
  config.dataDir = BenchFolder("data").string();
  return config;
}

// Between steps with arg 1: writes what a drawn frame writes, untimed.
class DrawingTraffic {
 public:
  explicit DrawingTraffic(const benchmark::State& state) : on_(state.range(0) != 0) {
    if (on_) bytes_.resize(kDrawingBytes);
  }
  void Between(benchmark::State& state) {
    if (!on_) return;
    state.PauseTiming();
    std::memset(bytes_.data(), ++fill_, bytes_.size());
    benchmark::ClobberMemory();
    state.ResumeTiming();
  }

 private:
  bool on_;
  unsigned char fill_ = 0;
  std::vector<unsigned char> bytes_;
};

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
  DrawingTraffic drawing(state);
  for (int i = 0; i < 120; ++i) play.Step();  // the board settles; only the ring moves on
  for (auto _ : state) {
    drawing.Between(state);
    play.Step();
  }
}

void BM_ShotStep(benchmark::State& state) {
  PlayLevel play;
  DrawingTraffic drawing(state);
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
    drawing.Between(state);
    play.Step();
    ++stepsOfThisShot;
    ++steps;
  }
  state.counters["steps_per_shot"] =
      shots > 0 ? static_cast<double>(steps) / static_cast<double>(shots) : 0;
}
}  // namespace

BENCHMARK(BM_IdleLevelStep)
    ->ArgName("after_drawing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotStep)->ArgName("after_drawing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
