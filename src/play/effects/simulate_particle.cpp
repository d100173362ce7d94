/*
 * Gathers the bursts once in Start, so ones added later are not advanced; Update skips those
 * already gone and does nothing at normal time scale.
 */
#include "play/effects/simulate_particle.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/particle_burst.h"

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
