// Drawn frames of the real play scene (level 1) in a 540x960 window with SDL's software renderer
// under the dummy video driver, drawn at 60 frames a second (two game steps each):
//   - BM_PlaySwapRingOnlyFrame: the level idle, where only the swap ring turns;
//   - BM_PlayShotFrames: one shot by the demo bot, from the press to the board standing still.
// Counters: pixels drawn (and presented) per drawn frame, the share of frames that presented
// anything, and frames per shot.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "bot/level_bot.h"
#include "bot/shot_planner.h"
#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/world.h"
#include "platform/device/sdl_window_system.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"
#include "support/window_config.h"

namespace {
constexpr float kDrawnFrame = 1.0f / 60;
constexpr int kLevel = 1;

EngineConfig WindowConfig() {
  EngineConfig config = BenchWindowConfig(540, 960);
  config.seed = 5;
  return config;
}

// The play scene on level 1, its first shot ready and the board still.
class PlayWindow {
 public:
  PlayWindow() : engine_(WindowConfig()), window_(engine_.system<SdlWindowSystem>()) {
    debug::SetLogQuiet(true);
    GameManager::Reset();
    scenes::RegisterAll();
    Restart();
  }
  bool ok() const { return window_ && !engine_.quitRequested(); }
  // Loads the level again (when the last one ran out of shots).
  void Restart() {
    scenes::Prepare({kLevel, false});
    engine_.world().LoadSceneNow(scenes::kPlayScene);
    bot_.WaitUntilReady(60 * 10);
  }
  void Frame() { engine_.Frame(kDrawnFrame); }
  LevelBot& bot() { return bot_; }
  const DamageRenderer& damage() { return window_->damage(); }

 private:
  Engine engine_;
  SdlWindowSystem* window_;
  LevelBot bot_{[this] { Frame(); }};
};

// Pixels drawn per drawn frame, and the share of frames that presented anything.
void DrawCounters(benchmark::State& state, int64_t pixels, int64_t presented, int64_t frames) {
  const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0;
  state.counters["pixels_per_frame"] = static_cast<double>(pixels) * perFrame;
  state.counters["presented_share"] = static_cast<double>(presented) * perFrame;
}

void BM_PlaySwapRingOnlyFrame(benchmark::State& state) {
  PlayWindow play;
  if (!play.ok()) {
    state.SkipWithError("no window");
    return;
  }
  for (int i = 0; i < 60; ++i) play.Frame();  // the board settles; only the ring moves on
  const int64_t pixelsBefore = play.damage().pixelsDrawn();
  const int64_t drawnBefore = play.damage().framesDrawn();
  int64_t frames = 0;
  for (auto _ : state) {
    play.Frame();
    ++frames;
  }
  DrawCounters(state, play.damage().pixelsDrawn() - pixelsBefore,
               play.damage().framesDrawn() - drawnBefore, frames);
}

void BM_PlayShotFrames(benchmark::State& state) {
  PlayWindow play;
  if (!play.ok()) {
    state.SkipWithError("no window");
    return;
  }
  int64_t frames = 0;
  int64_t pixels = 0;
  int64_t presented = 0;
  int64_t shots = 0;
  for (auto _ : state) {
    if (!LevelBot::Ready()) {
      state.PauseTiming();
      play.Restart();
      state.ResumeTiming();
    }
    const int64_t pixelsBefore = play.damage().pixelsDrawn();
    const int64_t drawnBefore = play.damage().framesDrawn();
    int64_t shotFrames = 0;
    LevelBot counting([&] {
      play.Frame();
      ++shotFrames;
    });
    const std::optional<ShotPlanner::Plan> aim =
        ShotPlanner::Best(GameplayControl::instance->currentBulletBall->type());
    if (aim) counting.Tap(aim->pointer);
    counting.WaitUntilReady(60 * 10);
    frames += shotFrames;
    pixels += play.damage().pixelsDrawn() - pixelsBefore;
    presented += play.damage().framesDrawn() - drawnBefore;
    ++shots;
  }
  DrawCounters(state, pixels, presented, frames);
  state.counters["frames_per_shot"] =
      shots > 0 ? static_cast<double>(frames) / static_cast<double>(shots) : 0;
}
}  // namespace

BENCHMARK(BM_PlaySwapRingOnlyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayShotFrames)->Unit(benchmark::kMillisecond);
