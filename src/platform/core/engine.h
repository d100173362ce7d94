#pragma once
// The engine: owns the world and the systems and runs one step at a time in a fixed order:
// input, physics steps (each followed by its trigger contacts), pointer presses on colliders,
// Start of new components, Update, routines and repeating calls, deferred destruction and scene
// load; then drawing. A drawn frame of the game runs the steps due in the real time since the
// last one, at a steady rate whatever the display's, and draws once.

#include <memory>
#include <vector>

#include "platform/core/engine_config.h"
#include "platform/core/engine_system.h"
#include "platform/core/step_clock.h"
#include "platform/core/world.h"

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& current();
  static bool exists();

  World& world() { return world_; }
  const EngineConfig& config() const { return config_; }

  void AddSystem(std::unique_ptr<EngineSystem> system);
  template <class T>
  T* system() const {
    for (const auto& s : systems_) {
      if (auto* match = dynamic_cast<T*>(s.get())) return match;
    }
    return nullptr;
  }

  // Runs one step of `realDelta` seconds of real time (capped, so a long stall such as the app
  // coming back from the background does not make the game jump), then draws it.
  void Step(float realDelta);
  static constexpr float kMaxFrameDelta = StepClock::kMaxFrameDelta;

  // Runs one drawn frame after `realDelta` real seconds: every step of StepClock::kStepRate per
  // second that fell due, then one drawing when a step ran. Returns the steps run.
  int Frame(float realDelta);

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Takes back a quit the game asked for, so the run goes on (a tester that starts the game
  // again); a quit for failure stays.
  void CancelQuit() { quitRequested_ = failed_; }
  // Ends the run because the engine cannot work (no window could be made); the program exits
  // with a failure code.
  void QuitForFailure() { quitRequested_ = failed_ = true; }
  bool failed() const { return failed_; }

 private:
  // What a drawn frame takes in once, before its steps (the window's events).
  void BeginDrawnFrame();
  // One step of the game; false when it ended by loading a scene (nothing to draw yet).
  bool RunStep(float realDelta);
  void Draw();

  EngineConfig config_;
  // Systems outlive the world, so components can still reach them while they are destroyed.
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  World world_;
  StepClock stepClock_;
  bool quitRequested_ = false;
  bool failed_ = false;
};

// Adds the platform's systems (window or headless input, physics, pointer dispatch, drawing,
// audio) to a new engine. Defined with the systems themselves.
void InstallPlatformSystems(Engine& engine);
