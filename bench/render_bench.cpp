// Cost of drawing a frame in the window backend: 600 ball sprites (and 30 text labels) on a
// 1080x1920 window with SDL's software renderer under the dummy video driver (no display needed).
// BM_Frame* draw every frame whole; BM_Board* compare what a frame costs when nothing changed,
// when one ball flies over the full board (only its rectangles are redrawn), and drawn whole.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/device/sdl_window_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "support/window_config.h"

namespace {
constexpr int kSprites = 600;
constexpr int kColumns = 11;

EngineConfig WindowConfig() {
  return BenchWindowConfig(1080, 1920);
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

enum class Change { kWholeFrame, kNothing, kOneMovingBall, kOneTurningBall };

void RunFrames(benchmark::State& state, float rotationPerBall, int labels = 0,
               Change change = Change::kWholeFrame) {
  debug::SetLogQuiet(true);
  Engine engine(WindowConfig());
  auto* window = engine.system<SdlWindowSystem>();
  if (engine.quitRequested() || !window) {
    state.SkipWithError("no window");
    return;
  }
  BuildBoard(engine, rotationPerBall);
  BuildLabels(engine, labels);
  SceneObject& shot = engine.world().CreateObject("shot");
  shot.AddComponent<SpriteRenderer>(Sprites::Get("art/balls/b_1.svg")).sortingOrder(10);
  engine.Step(1.0f / 60);  // rasterises the five ball pictures once
  float x = -2.5f;
  int degrees = 0;
  for (auto _ : state) {
    if (change == Change::kWholeFrame) window->damage().Invalidate();
    // A degree a frame, like the game's spinning swap button.
    if (change == Change::kOneTurningBall)
      shot.transform().localRotation(static_cast<float>(++degrees));
    if (change == Change::kOneMovingBall) {
      x = x > 2.5f ? -2.5f : x + 0.05f;
      shot.transform().position({x, 2 - x * 0.5f, 0});
    }
    engine.Step(1.0f / 60);
  }
  state.counters["frames_drawn"] = static_cast<double>(window->damage().framesDrawn());
  state.counters["frames_skipped"] = static_cast<double>(window->damage().framesSkipped());
}

void BM_Frame600Sprites(benchmark::State& state) {
  RunFrames(state, 0);
}
void BM_Frame600RotatedSprites(benchmark::State& state) {
  RunFrames(state, 7);
}
void BM_Frame600SpritesAnd30Labels(benchmark::State& state) {
  RunFrames(state, 0, 30);
}
void BM_BoardUnchangedFrame(benchmark::State& state) {
  RunFrames(state, 0, 30, Change::kNothing);
}
void BM_BoardOneMovingBall(benchmark::State& state) {
  RunFrames(state, 0, 30, Change::kOneMovingBall);
}
void BM_BoardOneTurningBall(benchmark::State& state) {
  RunFrames(state, 0, 30, Change::kOneTurningBall);
}
void BM_BoardWholeFrame(benchmark::State& state) {
  RunFrames(state, 0, 30, Change::kWholeFrame);
}
}  // namespace

BENCHMARK(BM_Frame600Sprites)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_Frame600RotatedSprites)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_Frame600SpritesAnd30Labels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_BoardUnchangedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardOneMovingBall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardOneTurningBall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardWholeFrame)->Unit(benchmark::kMicrosecond);
