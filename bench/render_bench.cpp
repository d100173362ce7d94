// Cost of drawing a frame in the window backend: 600 ball sprites on a 1080x1920 window with
// SDL's software renderer under the dummy video driver (no display needed).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace {
constexpr int kSprites = 600;
constexpr int kColumns = 11;

EngineConfig WindowConfig() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  EngineConfig config;
  config.headless = false;
  config.windowWidth = 1080;
  config.windowHeight = 1920;
  config.dataDir = "/tmp/hexpop-bench";
  return config;
}

// Balls in board rows, five colours, covering the screen like a full board.
void BuildBoard(Engine& engine, float rotationPerBall) {
  engine.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5.2f);
  for (int i = 0; i < kSprites; ++i) {
    const int row = i / kColumns;
    const int column = i % kColumns;
    SceneObject& ball = engine.world().CreateObject("ball");
    ball.transform().position({0.5f * column - 2.5f + (row % 2 ? 0.25f : 0), 5 - 0.19f * row, 0});
    ball.transform().localRotation(rotationPerBall * i);
    const std::string art = "art/balls/b_" + std::to_string(1 + i % 5) + ".svg";
    ball.AddComponent<SpriteRenderer>(Sprites::Get(art)).sortingOrder(row % 3);
  }
}

void RunFrames(benchmark::State& state, float rotationPerBall) {
  debug::SetLogQuiet(true);
  Engine engine(WindowConfig());
  if (engine.quitRequested()) {
    state.SkipWithError("no window");
    return;
  }
  BuildBoard(engine, rotationPerBall);
  engine.Step(1.0f / 60);  // rasterises the five ball pictures once
  for (auto _ : state) engine.Step(1.0f / 60);
}

void BM_Frame600Sprites(benchmark::State& state) { RunFrames(state, 0); }
void BM_Frame600RotatedSprites(benchmark::State& state) { RunFrames(state, 7); }
}  // namespace

BENCHMARK(BM_Frame600Sprites)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Frame600RotatedSprites)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
