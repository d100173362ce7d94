// Drawn frames of home and of the world map left alone, in a 540x960 window with SDL's software
// renderer under the dummy video driver, drawn at 60 frames a second (two game steps each):
//   - BM_HomeIdleFrame: only the title floats;
//   - BM_MapIdleFrame: a new record's map, where only the light ring turns.
// skip:1: frames in which the drawing revision stood still are skipped unrecorded (the game's
// way); 0: every frame is recorded and compared, as before the revision was tracked. patch:1:
// frames in which only some sprites changed replace just their calls (the game's way); 0: they
// are recorded whole. Counters: pixels drawn (and presented) per drawn frame, the share of frames
// that drew, the share of frames recorded and the share recorded by patching.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/world.h"
#include "platform/device/sdl_window_system.h"
#include "scenes/scenes.h"
#include "support/window_config.h"

namespace {
constexpr float kDrawnFrame = 1.0f / 60;

void IdleScreenFrames(benchmark::State& state, const std::string& scene) {
  debug::SetLogQuiet(true);
  GameManager::Reset();
  scenes::RegisterAll();
  Engine engine(BenchWindowConfig(540, 960));
  SdlWindowSystem* window = engine.system<SdlWindowSystem>();
  if (!window || engine.quitRequested() || !engine.world().LoadSceneNow(scene)) {
    state.SkipWithError("no window or no scene");
    return;
  }
  DamageRenderer& damage = window->damage();
  damage.skipUnchanged(state.range(0) != 0);
  damage.patchTouched(state.range(1) != 0);
  for (int i = 0; i < 180; ++i) engine.Frame(kDrawnFrame);  // the fade-in ends
  const int64_t pixelsBefore = damage.pixelsDrawn();
  const int64_t drawnBefore = damage.framesDrawn();
  const int64_t unchangedBefore = damage.framesUnchanged();
  const int64_t patchedBefore = damage.framesPatched();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Frame(kDrawnFrame);
    ++frames;
  }
  const int64_t drawn = damage.framesDrawn() - drawnBefore;
  state.counters["pixels_per_drawn_frame"] =
      drawn > 0 ? static_cast<double>(damage.pixelsDrawn() - pixelsBefore) / drawn : 0;
  state.counters["drawn_share"] = frames > 0 ? static_cast<double>(drawn) / frames : 0;
  const int64_t unrecorded = damage.framesUnchanged() - unchangedBefore;
  state.counters["recorded_share"] =
      frames > 0 ? static_cast<double>(frames - unrecorded) / frames : 0;
  state.counters["patched_share"] =
      frames > 0 ? static_cast<double>(damage.framesPatched() - patchedBefore) / frames : 0;
  GameManager::Reset();
}

void BM_HomeIdleFrame(benchmark::State& state) {
  IdleScreenFrames(state, "scn_home");
}
void BM_MapIdleFrame(benchmark::State& state) {
  IdleScreenFrames(state, "scn_selectLevel");
}
}  // namespace

BENCHMARK(BM_HomeIdleFrame)
    ->ArgNames({"skip", "patch"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapIdleFrame)
    ->ArgNames({"skip", "patch"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);
