// Drawn frames of the real play scene (level 1) in a 540x960 window with SDL's software renderer
// under the dummy video driver, drawn at 60 frames a second (two game steps each):
//   - BM_PlaySwapRingOnlyFrame: the level idle, where only the swap ring turns;
//   - BM_PlayShotFrames: one shot by the demo bot, from the press to the board standing still;
//   - BM_PlayBoardMoveFrames: the board gliding three rows back down to rest.
// Each runs with the backdrop (backdrop:1, the game's way: damaged rectangles start with a copy of
// the still layers) and without it (backdrop:0: every layer under them drawn again), for an A/B in
// one run, and with frames that change only some sprites recorded by replacing just their calls
// (patch:1, the game's way) or recorded whole (patch:0). Counters: pixels drawn (and presented)
// per drawn frame, pixels composed onto the backdrop per frame, the share of frames that
// presented anything, the share recorded by patching, and frames per shot.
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
  // Whether the window opened (else the benchmark is skipped, saying so); draws the way the
  // benchmark's arguments ask: from the backdrop or not, patching touched sprites or not.
  bool ReadyFor(benchmark::State& state) {
    if (!ok()) {
      state.SkipWithError("no window");
      return false;
    }
    damage().useBackdrop(state.range(0) != 0);
    damage().patchTouched(state.range(1) != 0);
    return true;
  }
  LevelBot& bot() { return bot_; }
  DamageRenderer& damage() { return window_->damage(); }

 private:
  Engine engine_;
  SdlWindowSystem* window_;
  LevelBot bot_{[this] { Frame(); }};
};

// What a renderer has drawn so far: pixels drawn (and presented), pixels composed onto the
// backdrop, and frames that presented anything.
struct DrawCounts {
  int64_t pixels = 0;
  int64_t composed = 0;
  int64_t presented = 0;
  int64_t patched = 0;

  static DrawCounts Of(const DamageRenderer& damage) {
    return {damage.pixelsDrawn(), damage.pixelsComposed(), damage.framesDrawn(),
            damage.framesPatched()};
  }
  void AddSince(const DrawCounts& before, const DamageRenderer& damage) {
    const DrawCounts now = Of(damage);
    pixels += now.pixels - before.pixels;
    composed += now.composed - before.composed;
    presented += now.presented - before.presented;
    patched += now.patched - before.patched;
  }
  // Per frame of `frames`: the pixels drawn and composed, and the share of frames presented.
  void Report(benchmark::State& state, int64_t frames) const {
    const double perFrame = frames > 0 ? 1.0 / static_cast<double>(frames) : 0;
    state.counters["pixels_per_frame"] = static_cast<double>(pixels) * perFrame;
    state.counters["composed_per_frame"] = static_cast<double>(composed) * perFrame;
    state.counters["presented_share"] = static_cast<double>(presented) * perFrame;
    state.counters["patched_share"] = static_cast<double>(patched) * perFrame;
  }
};

void BM_PlaySwapRingOnlyFrame(benchmark::State& state) {
  PlayWindow play;
  if (!play.ReadyFor(state)) return;
  for (int i = 0; i < 60; ++i) play.Frame();  // the board settles; only the ring moves on
  const DrawCounts before = DrawCounts::Of(play.damage());
  int64_t frames = 0;
  for (auto _ : state) {
    play.Frame();
    ++frames;
  }
  DrawCounts drawn;
  drawn.AddSince(before, play.damage());
  drawn.Report(state, frames);
}

void BM_PlayShotFrames(benchmark::State& state) {
  PlayWindow play;
  if (!play.ReadyFor(state)) return;
  int64_t frames = 0;
  int64_t shots = 0;
  DrawCounts drawn;
  for (auto _ : state) {
    if (!LevelBot::Ready()) {
      state.PauseTiming();
      play.Restart();
      state.ResumeTiming();
    }
    const DrawCounts before = DrawCounts::Of(play.damage());
    LevelBot counting([&] {
      play.Frame();
      ++frames;
    });
    const std::optional<ShotPlanner::Plan> aim =
        ShotPlanner::Best(GameplayControl::instance->currentBulletBall->type());
    if (aim) counting.Tap(aim->pointer);
    counting.WaitUntilReady(60 * 10);
    drawn.AddSince(before, play.damage());
    ++shots;
  }
  drawn.Report(state, frames);
  state.counters["frames_per_shot"] =
      shots > 0 ? static_cast<double>(frames) / static_cast<double>(shots) : 0;
}

// The board three rows up (as after shots that landed deep) gliding back down to rest, over its
// still panel.
void BM_PlayBoardMoveFrames(benchmark::State& state) {
  PlayWindow play;
  if (!play.ReadyFor(state)) return;
  for (int i = 0; i < 60; ++i) play.Frame();
  GameplayControl& board = *GameplayControl::instance;
  const Vec3 rest = board.Board->transform().position();
  int64_t frames = 0;
  int64_t moves = 0;
  DrawCounts drawn;
  for (auto _ : state) {
    state.PauseTiming();
    board.PlaceBoard(rest + Vec3{0, 1.3f, 0});
    play.Frame();  // the jump up is not part of the move
    board.MoveBoard();
    state.ResumeTiming();
    const DrawCounts before = DrawCounts::Of(play.damage());
    for (int i = 0; i < 120 && board.Board->transform().position().y > rest.y; ++i) {
      play.Frame();
      ++frames;
    }
    drawn.AddSince(before, play.damage());
    ++moves;
  }
  drawn.Report(state, frames);
  state.counters["frames_per_move"] =
      moves > 0 ? static_cast<double>(frames) / static_cast<double>(moves) : 0;
}

// Each frame benchmark three ways: patched frames over the backdrop (the game's way), every
// frame recorded whole over the backdrop, and recorded whole with every layer drawn again.
void PatchedWholeAndNoBackdrop(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"backdrop", "patch"})->Args({1, 1})->Args({1, 0})->Args({0, 0});
}
}  // namespace

BENCHMARK(BM_PlaySwapRingOnlyFrame)
    ->Apply(PatchedWholeAndNoBackdrop)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayShotFrames)->Apply(PatchedWholeAndNoBackdrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayBoardMoveFrames)->Apply(PatchedWholeAndNoBackdrop)->Unit(benchmark::kMillisecond);
