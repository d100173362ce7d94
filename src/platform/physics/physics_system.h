#pragma once
// The physics stage of the frame: runs as many fixed steps (Time::fixedDeltaTime) as the game
// time elapsed allows, delivers each step's trigger contacts right after it, and finally shows
// interpolating bodies between their last two steps. At time scale 0 nothing moves.

#include <vector>

#include "platform/core/engine_system.h"
#include "platform/physics/physics_world.h"

class PhysicsSystem : public EngineSystem {
 public:
  PhysicsSystem();
  void Simulate(float gameDelta) override;

  PhysicsWorld& world() { return world_; }

  // A long stall runs at most this many steps; the rest of the time is dropped.
  static constexpr int kMaxStepsPerFrame = 8;

 private:
  void RunStep();
  void DeliverTriggerContacts();

  PhysicsWorld world_;
  double accumulator_ = 0;
  std::vector<TriggerContact> delivering_;
};
