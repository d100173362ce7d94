#include "platform/core/engine.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/core/time.h"

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  g_engine = this;
  Time::Reset();
  Random::Seed(config_.seed);
  InstallPlatformSystems(*this);
}

Engine::~Engine() {
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::current() {
  return *g_engine;
}
bool Engine::exists() {
  return g_engine != nullptr;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  systems_.push_back(std::move(system));
}

void Engine::Step(float realDelta) {
  BeginDrawnFrame();
  if (RunStep(realDelta)) Draw();
}

int Engine::Frame(float realDelta) {
  BeginDrawnFrame();
  const int steps = stepClock_.Advance(realDelta);
  bool drawable = true;
  for (int i = 0; i < steps; ++i) drawable = RunStep(StepClock::kStepSeconds);
  // With no step nothing has changed since the last drawing.
  if (steps > 0 && drawable) Draw();
  return steps;
}

void Engine::BeginDrawnFrame() {
  for (auto& s : systems_) s->BeginDrawnFrame();
}

bool Engine::RunStep(float realDelta) {
  Time::BeginFrame(std::clamp(realDelta, 0.0f, kMaxFrameDelta));
  for (auto& s : systems_) s->BeginFrame();
  for (auto& s : systems_) s->Simulate(Time::deltaTime());
  for (auto& s : systems_) s->DispatchPointer();
  world_.RunStarts();
  world_.RunUpdates();
  world_.RunRoutines();
  // A scene loaded at the end of this step has not run its start step yet: its first picture is
  // the next frame's, laid out. Until then the screen keeps the last one (the faded-out scene).
  return !world_.EndFrame();
}

void Engine::Draw() {
  for (auto& s : systems_) s->Draw();
  Time::FrameDrawn();
}
