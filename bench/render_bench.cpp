// Cost of drawing a frame in the window backend: 600 ball sprites (and 30 text labels) on a
// 1080x1920 window with SDL's software renderer under the dummy video driver (no display needed).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "support/bench_folder.h"

namespace {
constexpr int kSprites = 600;
constexpr int kColumns = 11;

EngineConfig WindowConfig() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EngineConfig config;
  config.headless = false;
  config.windowWidth = 1080;
  config.windowHeight = 1920;
  config.dataDir = BenchFolder("data").string();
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

// Score-like labels in a column down the interface canvas.
void BuildLabels(Engine& engine, int count) {
  SceneObject& canvas = engine.world().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  for (int i = 0; i < count; ++i) {
    SceneObject& label = engine.world().CreateObject("label", &canvas);
    UiRect& rect = label.AddComponent<UiRect>();
    rect.anchoredPosition({0, 900.0f - 60.0f * i});
    rect.sizeDelta({600, 56});
    label.AddComponent<Text>().text("Score " + std::to_string(1000 * i));
  }
}

void RunFrames(benchmark::State& state, float rotationPerBall, int labels = 0) {
  debug::SetLogQuiet(true);
  Engine engine(WindowConfig());
  if (engine.quitRequested()) {
    state.SkipWithError("no window");
    return;
  }
  BuildBoard(engine, rotationPerBall);
  BuildLabels(engine, labels);
  engine.Step(1.0f / 60);  // rasterises the five ball pictures once
  for (auto _ : state) engine.Step(1.0f / 60);
}

void BM_Frame600Sprites(benchmark::State& state) { RunFrames(state, 0); }
void BM_Frame600RotatedSprites(benchmark::State& state) { RunFrames(state, 7); }
void BM_Frame600SpritesAnd30Labels(benchmark::State& state) { RunFrames(state, 0, 30); }
}  // namespace

BENCHMARK(BM_Frame600Sprites)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Frame600RotatedSprites)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_Frame600SpritesAnd30Labels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
