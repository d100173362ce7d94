/*
 * Plays a star's whole life as one coroutine: grow, settle, wait, fly, pulse, light the slot,
 * vanish. Start only adds the creation burst; nothing moves until MoveToTarget is called. Each
 * Grow is awaited in turn, so the scale one phase ends on is the scale the next begins with.
 */
#include "play/effects/get_star_effect.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "play/effects/phase.h"
#include "play/effects/world_point.h"
#include "play/level/level_rules.h"

namespace {
constexpr float kCreationBurstLifetime = 1.0f;
constexpr float kArrivalBurstLifetime = 0.5f;
constexpr float kAppearSpeed = 5.0f;
constexpr float kSettleSpeed = 8.0f;
constexpr float kPulseSpeed = 8.0f;
constexpr float kDepartureStagger = 0.2f;  // seconds of game time per slot index + 1
constexpr float kArcPerSlot = 0.5f;
constexpr float kSpinPerFrame = 20.0f;

Vec3 Uniform(float s) {
  return {s, s, s};
}
}  // namespace

void GetStarEffect::Start() {
  SpawnBurst(instanceEffectPrefap, transform().position(), kCreationBurstLifetime);
}

void GetStarEffect::MoveToTarget(int starId) {
  StartRoutine(FlyToSlot(starId));
}

void GetStarEffect::SpawnBurst(const Template& burst, Vec3 at, float lifetime) {
  if (!burst) return;
  world().Destroy(burst.Instantiate(at, 0), lifetime);
}

// Scales uniformly from `from` to `to`, the phase growing by speed × (the fixed step, or the
// frame's real duration) each frame, so it runs on while the game is frozen.
Routine GetStarEffect::Grow(float from, float to, float speed, bool fixedStep) {
  for (float t = 0; !PhaseDone(t);) {
    t += speed * (fixedStep ? Time::fixedDeltaTime() : Time::unscaledDeltaTime());
    transform().localScale(Uniform(math::Lerp(from, to, math::Clamp01(t))));
    co_await WaitForNextFrame();
  }
}

Routine GetStarEffect::FlyToSlot(int starId) {
  co_await Grow(0.1f, 2.0f, kAppearSpeed, false);
  co_await Grow(2.0f, 1.7f, kSettleSpeed, true);
  // Staggers stars by slot: slot 0 waits 0.2 seconds and slot 2 waits 0.6.
  co_await WaitForSeconds(static_cast<float>(starId + 1) * kDepartureStagger);

  LevelRules* level = LevelRules::current();
  // A negative starId becomes a huge index here, so the size checks below reject it too.
  const auto slot = static_cast<size_t>(starId);
  SceneObject* target =
      level && slot < level->scoreStar.size() ? level->scoreStar[slot].get() : nullptr;
  const Vec3 start = transform().position();
  // With no slot to reach, the goal is the start, and the star bows out and comes back to the same
  // place.
  const Vec3 goal = target ? WorldPointOf(*target) : start;
  const float arc = static_cast<float>(starId + 2) * kArcPerSlot;
  const float step = Time::fixedDeltaTime();
  for (float t = 0; !PhaseDone(t);) {
    t += step;
    const float k = math::Clamp01(t);
    transform().localRotation(kSpinPerFrame * static_cast<float>(Time::frameCount()));
    // The sine is 0 at both ends, so the arc leaves start and goal exact. Halfway, the star is
    // pushed left by the full arc: 1 unit for slot 0, 2 units for slot 2.
    transform().position(Vec3::Lerp(start, goal, k) - Vec3{arc * std::sin(math::kPi * k), 0, 0});
    transform().localScale(Uniform(math::Lerp(1.7f, 1.0f, k)));
    co_await WaitForNextFrame();
  }
  SpawnBurst(targetParticlePrefap, goal, kArrivalBurstLifetime);

  co_await Grow(1.0f, 1.7f, kPulseSpeed, false);
  co_await Grow(1.7f, 1.0f, kPulseSpeed, false);

  // The slot may have gone with its scene while the star was flying.
  if (LevelRules::current() && slot < LevelRules::current()->scoreStar.size()) {
    // The slot is looked up afresh because the pointer taken before the flight may no longer be
    // valid by now.
    if (SceneObject* lit = LevelRules::current()->scoreStar[slot].get()) lit->SetActive(true);
  }
  if (SoundManager::instance) SoundManager::instance->PlaySound(AudioClipType::AC_GET_STAR);
  world().Destroy(object());
}
