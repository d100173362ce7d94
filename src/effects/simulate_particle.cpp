/*
 * Keeps the particle bursts under its object moving while the time scale is at or below the paused
 * limit, by advancing them with unscaled time.
 */
#include "effects/simulate_particle.h"

#include "platform/particle_burst.h"
#include "platform/scene_object.h"
#include "platform/time.h"

void SimulateParticle::Start() {
  parts.clear();
  for (ParticleBurst* burst : object().GetComponentsInChildren<ParticleBurst>(true)) {
    parts.emplace_back(burst);
  }
}

void SimulateParticle::Update() {
  if (Time::timeScale() > kPausedTimeScale) return;
  for (const Handle<ParticleBurst>& part : parts) {
    if (part) part->Advance(Time::unscaledDeltaTime());
  }
}
