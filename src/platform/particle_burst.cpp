/*
 * Simulates short bursts of particles and lists the enabled ones through All. Play replaces the
 * particles with a fresh ring, Update advances them on the chosen clock, and ColorOf gives each
 * its faded colour.
 */
#include "platform/particle_burst.h"

#include "platform/component_registry.h"
#include "platform/time.h"

namespace {
ComponentRegistry<ParticleBurst>& Bursts() {
  static ComponentRegistry<ParticleBurst> bursts;
  return bursts;
}
}  // namespace

uint32_t ParticleBurst::NextSeed() {
  // Counts up from 1, so successive calls get different but repeatable seeds.
  static uint32_t next = 1;
  return next++;
}

void ParticleBurst::Play() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  particles_.clear();
  particles_.reserve(static_cast<size_t>(count_));
  // With 8 particles each slot is 45 degrees, so particle 1 starts between 45 and 81.
  for (int i = 0; i < count_; ++i) {
    // Evenly spread directions with a little jitter, so small bursts still look round.
    const float degrees = (static_cast<float>(i) + unit(random_) * 0.8f) * 360.0f /
                          static_cast<float>(count_);
    // A speed of 10 with a spread of 0.2 gives 8 to 12.
    const float launch = speed_ * (1 + speedSpread_ * (2 * unit(random_) - 1));
    Particle p;
    p.velocity = math::Rotate({launch, 0}, degrees);
    p.lifetime = lifetime_ * (0.75f + 0.25f * unit(random_));
    particles_.push_back(p);
  }
}

void ParticleBurst::Advance(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.velocity.y -= gravity_ * dt;
    p.offset += p.velocity * dt;
    p.age += dt;
  }
  // Removing expired particles here keeps age below lifetime for ColorOf.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleBurst::ColorOf(const Particle& particle) const {
  Color c = color_;
  if (fade_) c.a *= math::Clamp01(1 - particle.age / particle.lifetime);
  return c;
}

void ParticleBurst::OnEnable() {
  Bursts().Add(*this);
  if (playOnEnable_) Play();
}

void ParticleBurst::OnDisable() { Bursts().Remove(*this); }

void ParticleBurst::Update() {
  if (clock_ == ParticleClock::kRealTime) Advance(Time::unscaledDeltaTime());
  if (clock_ == ParticleClock::kGameTime) Advance(Time::deltaTime());
}

std::vector<ParticleBurst*> ParticleBurst::All() { return Bursts().Live(); }
