#pragma once
// A one-shot burst of small pictures flying out from its object's position (world units) and
// fading as they age. Particles move with the object (they are kept as offsets from it). By
// default a burst plays when its object becomes active and advances on real time every frame,
// so it keeps moving while the game is paused; a burst can also follow game time, or be advanced
// only by its owner through Advance(). Bursts draw over the interface (they mark interface spots
// such as star slots) and under the full-screen overlays in front of it.

#include <cstdint>
#include <random>
#include <vector>

#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class Sprite;

enum class ParticleClock { kRealTime, kGameTime, kManual };

class ParticleBurst : public Component {
 public:
  struct Particle {
    Vec2 offset;    // from the object's position, world units
    Vec2 velocity;  // world units per second
    float age = 0;
    float lifetime = 1;
  };

  int count() const { return count_; }
  void count(int value) { count_ = value < 0 ? 0 : value; }
  // Mean launch speed in world units per second; each particle varies by up to ±speedSpread.
  float speed() const { return speed_; }
  void speed(float value) { speed_ = value; }
  float speedSpread() const { return speedSpread_; }
  void speedSpread(float fraction) { speedSpread_ = math::Clamp01(fraction); }
  float particleLifetime() const { return lifetime_; }
  void particleLifetime(float seconds) { lifetime_ = seconds > 0 ? seconds : 0.01f; }
  // Fades each particle from full opacity to transparent over its life.
  bool fade() const { return fade_; }
  void fade(bool value) { drawing_revision::Set(fade_, value); }
  Color color() const { return color_; }
  void color(Color value) { drawing_revision::Set(color_, value); }
  // Picture of one particle; a plain square of the colour when none.
  const Sprite* sprite() const { return sprite_; }
  void sprite(const Sprite* value) { drawing_revision::Set(sprite_, value); }
  // Edge length of one particle in world units.
  float size() const { return size_; }
  void size(float worldUnits) { drawing_revision::Set(size_, worldUnits); }
  // Downward acceleration in world units per second squared.
  float gravity() const { return gravity_; }
  void gravity(float value) { gravity_ = value; }
  ParticleClock clock() const { return clock_; }
  void clock(ParticleClock value) { clock_ = value; }
  bool playOnEnable() const { return playOnEnable_; }
  void playOnEnable(bool value) { playOnEnable_ = value; }
  // Seeds the burst's own random directions (bursts never draw from the game's random source).
  void seed(uint32_t value) { random_.seed(value); }

  // Launches `count` new particles (replacing any still flying).
  void Play();
  void Stop();
  // Moves the particles on by `dt` seconds and drops the ones whose life is over.
  void Advance(float dt);
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorOf(const Particle& particle) const;

  ~ParticleBurst() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnInterfaceDraw() override;

 private:
  std::vector<Particle> particles_;
  std::minstd_rand random_{NextSeed()};
  int count_ = 12;
  float speed_ = 2;
  float speedSpread_ = 0.5f;
  float lifetime_ = 0.5f;
  bool fade_ = true;
  Color color_{};
  const Sprite* sprite_ = nullptr;
  float size_ = 0.15f;
  float gravity_ = 0;
  ParticleClock clock_ = ParticleClock::kRealTime;
  bool playOnEnable_ = true;

  static uint32_t NextSeed();
};
