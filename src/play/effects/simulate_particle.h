#pragma once
// Keeps the particle bursts on its object and its children moving while the game is paused, by
// advancing them on real time whenever the time scale is (nearly) 0.

#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"

class ParticleBurst;

class SimulateParticle : public Component {
 public:
  void Start() override;
  void Update() override;

  static constexpr float kPausedTimeScale = 0.01f;

 private:
  std::vector<Handle<ParticleBurst>> parts;
};
