// Cost of the engine's per-frame work: routines and update hooks.
#include <benchmark/benchmark.h>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "support/bench_folder.h"

namespace {
class FrameWaiter : public Component {
 public:
  // Has no exit: each resume goes round the loop once and suspends again, so the number of waiting
  // routines stays the same however many frames are run.
  Routine Loop() {
    for (;;) co_await WaitForNextFrame();
  }
};

class Ticker : public Component {
 public:
  // Nothing else reads the counter, so DoNotOptimize keeps the compiler from dropping the
  // increment.
  void Update() override { benchmark::DoNotOptimize(++ticks_); }

 private:
  int ticks_ = 0;
};

EngineConfig BenchConfig() {
  EngineConfig config;
  config.headless = true;
  config.dataDir = BenchFolder("data").string();
  return config;
}

// 10,000 routines that each wait one frame, advanced once per frame.
void BM_TenThousandRoutinesPerFrame(benchmark::State& state) {
  debug::SetLogQuiet(true);
  Engine engine(BenchConfig());
  auto& waiter = SceneObject::Create("waiters").AddComponent<FrameWaiter>();
  // All the routines start on one component, so the load is 10,000 resumes rather than 10,000
  // objects.
  for (int i = 0; i < 10000; ++i) waiter.StartRoutine(waiter.Loop());
  engine.Step(1.0f / 60);
  for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_TenThousandRoutinesPerFrame)->Unit(benchmark::kMicrosecond);

// 600 objects with an Update hook each.
void BM_SixHundredUpdateHooksPerFrame(benchmark::State& state) {
  debug::SetLogQuiet(true);
  Engine engine(BenchConfig());
  for (int i = 0; i < 600; ++i) SceneObject::Create("ticker").AddComponent<Ticker>();
  // One untimed frame first, which keeps any first-frame work on the 600 new objects out of the
  // measured loop.
  engine.Step(1.0f / 60);
  for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_SixHundredUpdateHooksPerFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
