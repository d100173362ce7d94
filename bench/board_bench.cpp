// The board controller's steady frame: a full 50-row board, the pointer held in the aiming band,
// the countdowns ticking and the physics stepping the 550-cell board body; and the endless frame,
// the same full board creeping down and recycling rows. Both count heap allocations per frame,
// which should be none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "support/allocation_counter.h"
#include "support/bench_folder.h"
#include "support/board_scene_builder.h"

namespace {
std::vector<std::string> FullBoard() {
  std::vector<std::string> rows;
  for (int r = 0; r < 50; ++r) {
    std::string row;
    for (int c = 0; c < (r % 2 ? 10 : 11); ++c) row += static_cast<char>('1' + (r * 7 + c * 3) % 5);
    rows.push_back(row);
  }
  return rows;
}

// Gives every empty cell of the board a colour, as a board filled down to its last row.
void FillEveryCell() {
  GameplayControl& gc = *GameplayControl::instance;
  for (const auto& cells : gc.listAllBalls) {
    for (const Handle<Ball>& cell : cells) {
      if (!cell || !cell->isEmpty) continue;
      cell->type(static_cast<BallSpriteType>(1 + (cell->y * 7 + cell->x * 3) % 5));
      gc.listEnabledBalls.push_back(cell);
    }
  }
}

bool ShotReady() {
  const GameplayControl& gc = *GameplayControl::instance;
  const BulletBall* shot = gc.currentBulletBall.get();
  return shot && shot->object().activeInHierarchy() && !gc.isMovingBoard && gc.moveBoardTimer == 0;
}

// A headless engine with the full board built in `scene`, stepped until `ready` holds.
std::unique_ptr<Engine> StartFullBoard(BoardScene& scene, const std::string& folder,
                                       bool (*ready)()) {
  debug::SetLogQuiet(true);
  EngineConfig config;
  config.headless = true;
  config.seed = 7;
  config.dataDir = BenchFolder(folder).string();
  auto engine = std::make_unique<Engine>(config);
  scene.Build(FullBoard(), 2, 100);
  for (int i = 0; i < 1200 && !ready(); ++i) engine->Step(1.0f / 60);
  return engine;
}
}  // namespace

static void BM_BoardFrameWhileAiming(benchmark::State& state) {
  BoardScene scene;
  const auto started = StartFullBoard(scene, "board", ShotReady);
  Engine& engine = *started;
  Input::FeedPointerDown(Camera::main()->WorldToScreenPoint({0.4f, 0, 0}));
  for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
  const long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    engine.Step(1.0f / 60);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(frames ? frames : 1);
  state.counters["cells"] = static_cast<double>(GameplayControl::instance->listEnabledBalls.size());
  state.counters["aiming"] = GameplayControl::instance->isPressed ? 1 : 0;
}
BENCHMARK(BM_BoardFrameWhileAiming)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {
// Everything a shot set off has run: the next ball is in hand, the countdowns, the drop check and
// the win/lose check are done, and the board stands still.
bool Settled() {
  const GameplayControl& gc = *GameplayControl::instance;
  return ShotReady() && gc.currentBulletBall->rig2D->velocity().Length() == 0 &&
         gc.clearAllMatchedTimer == 0 && !gc.isCheckingDrop && !gc.WinLoseCheckPending() &&
         !gc.ShotUnsettled();
}
}  // namespace

// One whole shot on the full board, from the release to the board at rest: the flight under
// physics, the landing, the match and its clears, the drop check, falling balls and the win/lose
// check. Reports frames and heap allocations per shot.
static void BM_BoardWholeShotCycle(benchmark::State& state) {
  BoardScene scene;
  const auto started = StartFullBoard(scene, "board_shot", Settled);
  Engine& engine = *started;
  constexpr int kMaxFrames = 1200;
  // Aimed a little right of straight up, so shots land on different cells as the board changes.
  const Vec2 aim = Camera::main()->WorldToScreenPoint({0.4f, 0, 0});
  long frames = 0;
  long shots = 0;
  long allocations = 0;
  for (auto _ : state) {
    LevelControl::instance->numBall(100);  // never the last shot
    const long before = AllocationCount();
    Input::FeedPointerDown(aim);
    engine.Step(1.0f / 60);
    Input::FeedPointerUp(aim);
    int frame = 1;
    for (; frame < kMaxFrames; ++frame) {
      engine.Step(1.0f / 60);
      if (Settled()) break;
    }
    allocations += AllocationCount() - before;
    frames += frame;
    ++shots;
    if (frame == kMaxFrames) state.SkipWithError("the board never settled after a shot");
  }
  state.counters["frames/shot"] =
      static_cast<double>(frames) / static_cast<double>(shots ? shots : 1);
  state.counters["allocs/shot"] =
      static_cast<double>(allocations) / static_cast<double>(shots ? shots : 1);
  state.counters["cells"] = static_cast<double>(GameplayControl::instance->listEnabledBalls.size());
}
BENCHMARK(BM_BoardWholeShotCycle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Endless mode with every one of the 525 cells full, scrolling at the speed of 400 rows scrolled
// in (0.011 per frame: a row recycled about every 41 frames). Nothing is aimed: the shot ball is
// taken away so the sinking board cannot land on it, and the board is lifted back by 100 row
// pitches now and then, which leaves the grid as it is and keeps the heights small.
static void BM_EndlessBoardFrameWhileScrolling(benchmark::State& state) {
  BoardScene scene;
  GameManager::gameMode = GameManager::GameModeType::ENDLESS;  // 15 random rows, then filled up
  const auto started = StartFullBoard(scene, "endless", ShotReady);
  Engine& engine = *started;
  GameplayControl& gc = *GameplayControl::instance;
  if (gc.currentBulletBall) World::current().Destroy(gc.currentBulletBall->object());
  FillEveryCell();
  gc.EndlessModeUpdateBoardCount = 400;
  constexpr float kLift = 100 * 0.45f;
  for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
  const int rowsBefore = gc.EndlessModeUpdateBoardCount;
  const long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    engine.Step(1.0f / 60);
    ++frames;
    if (gc.Board->transform().position().y < -kLift) {
      gc.Board->transform().position(gc.Board->transform().position() + Vec3{0, kLift, 0});
      gc.currentBoardY += kLift;
    }
  }
  const double perFrame = 1.0 / static_cast<double>(frames ? frames : 1);
  state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) * perFrame;
  state.counters["rows/frame"] =
      static_cast<double>(gc.EndlessModeUpdateBoardCount - rowsBefore) * perFrame;
  state.counters["cells"] = static_cast<double>(gc.listEnabledBalls.size());
  GameManager::Reset();
}
BENCHMARK(BM_EndlessBoardFrameWhileScrolling)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
