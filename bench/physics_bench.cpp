// Cost of physics steps with the full board: one kinematic body carrying 550 trigger cells,
// moved every step, with and without a shot flying through it. Also counts heap allocations
// per step, which should be none once the world has settled.
#include <benchmark/benchmark.h>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "support/allocation_counter.h"
#include "support/bench_folder.h"

namespace {
constexpr int kRows = 50;
constexpr int kColumns = 11;

EngineConfig BenchConfig() {
  EngineConfig config;
  config.headless = true;
  config.dataDir = BenchFolder("data").string();
  return config;
}

SceneObject& BuildBoard() {
  SceneObject& board = SceneObject::Create("board");
  board.transform().position({0, 5, 0});
  board.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      SceneObject& cell = SceneObject::Create("cell", &board);
      cell.tag("Ball");
      cell.transform().localPosition(
          {0.5f * column - 2.5f + (row % 2 ? 0.25f : 0), -0.45f * row - 0.3f, 0});
      auto& collider = cell.AddComponent<CircleCollider>();
      collider.radius(0.25f);
      collider.isTrigger(true);
    }
  }
  return board;
}

Rigidbody& BuildShot() {
  SceneObject& shot = SceneObject::Create("shot");
  shot.transform().position({0.1f, -20, 0});
  auto& body = shot.AddComponent<Rigidbody>();
  body.gravityScale(0);
  body.interpolate(true);
  auto& collider = shot.AddComponent<CircleCollider>();
  collider.radius(0.25f);
  collider.isTrigger(true);
  return body;
}

// Moves the board by `state.range(0)` thousandths of a unit (down, then back up every 50 steps so
// it stays in place over a long run), then runs exactly one fixed step with its trigger contacts.
// The game moves its board 0.0012 (endless creep), 0.024 (endless fast scroll) or 0.04 (classic
// slide at 2 units per second) per step.
void MovingBoardSteps(benchmark::State& state, bool withShot) {
  debug::SetLogQuiet(true);
  Engine engine(BenchConfig());
  SceneObject& board = BuildBoard();
  Rigidbody* shot = withShot ? &BuildShot() : nullptr;
  auto& physics = *engine.system<PhysicsSystem>();
  engine.Step(1.0f / 60);
  for (int i = 0; i < 100; ++i) physics.Simulate(Time::fixedDeltaTime());
  long steps = 0;
  const long allocationsBefore = AllocationCount();
  for (auto _ : state) {
    const float speed = static_cast<float>(state.range(0)) / 1000;
    const float dy = (steps / 50) % 2 ? speed : -speed;
    board.transform().Translate({0, dy, 0});
    if (shot && steps % 200 == 0) {
      // Back below the board and up again: it passes through a column of cells.
      shot->MovePosition({0.1f, -20});
      shot->velocity({0, 15});
    }
    physics.Simulate(Time::fixedDeltaTime());
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(steps);
}

void BM_StepWithMovingBoard(benchmark::State& state) {
  MovingBoardSteps(state, false);
}
BENCHMARK(BM_StepWithMovingBoard)->Arg(0)->Arg(1)->Arg(24)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_StepWithMovingBoardAndShot(benchmark::State& state) {
  MovingBoardSteps(state, true);
}
BENCHMARK(BM_StepWithMovingBoardAndShot)->Arg(40)->Unit(benchmark::kMicrosecond);
}  // namespace
