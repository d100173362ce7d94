/*
 * Play fills the particle list, Advance moves and expires its entries, and OnInterfaceDraw paints
 * the rest around the object's position. Update feeds Advance from the chosen clock; with kManual
 * neither test matches. Changes to the list bump the drawing revision. Disabling takes the burst
 * out of the interface pass but leaves its particles in the list.
 */
#include "platform/ui/particle_burst.h"

#include "platform/base/drawing_revision.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/interface_order.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_environment.h"

// Each burst starts from its own seed, and the same order of creation gives the same seeds in
// every run.
uint32_t ParticleBurst::NextSeed() {
  static uint32_t next = 1;
  return next++;
}

void ParticleBurst::Play() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  particles_.clear();
  drawing_revision::Bump();
  particles_.reserve(static_cast<size_t>(count_));
  // With 12 particles each has a sector of 30 degrees and starts within its first 24. A count of 0
  // skips the loop, and with it the division by count_.
  for (int i = 0; i < count_; ++i) {
    // Evenly spread directions with a little jitter, so small bursts still look round.
    const float degrees =
        (static_cast<float>(i) + unit(random_) * 0.8f) * 360.0f / static_cast<float>(count_);
    // Speed 2 with spread 0.5 launches at 1 to 3 units per second.
    const float launch = speed_ * (1 + speedSpread_ * (2 * unit(random_) - 1));
    Particle p;
    p.velocity = math::Rotate({launch, 0}, degrees);
    // Lives last 75 to 100 percent of the set time, so the particles do not all vanish at once.
    p.lifetime = lifetime_ * (0.75f + 0.25f * unit(random_));
    particles_.push_back(p);
  }
}

void ParticleBurst::Stop() {
  if (particles_.empty()) return;
  particles_.clear();
  drawing_revision::Bump();
}

void ParticleBurst::Advance(float dt) {
  if (dt <= 0 || particles_.empty()) return;
  drawing_revision::Bump();
  for (Particle& p : particles_) {
    // Gravity is applied first, so this step already moves by the new velocity.
    p.velocity.y -= gravity_ * dt;
    p.offset += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleBurst::ColorOf(const Particle& particle) const {
  Color c = color_;
  if (fade_) c.a *= math::Clamp01(1 - particle.age / particle.lifetime);
  return c;
}

ParticleBurst::~ParticleBurst() {
  ui_environment::RemoveFromInterfacePass(*this);
}

void ParticleBurst::OnEnable() {
  ui_environment::AddToInterfacePass(*this, interface_order::kParticles);
  if (playOnEnable_) Play();
}

void ParticleBurst::OnDisable() {
  ui_environment::RemoveFromInterfacePass(*this);
}

void ParticleBurst::Update() {
  if (clock_ == ParticleClock::kRealTime) Advance(Time::unscaledDeltaTime());
  if (clock_ == ParticleClock::kGameTime) Advance(Time::deltaTime());
}

void ParticleBurst::OnInterfaceDraw() {
  DrawTarget* target = ui_environment::CurrentTarget();
  if (!target || particles_.empty()) return;
  const float side = size_ * ui_environment::PixelsPerWorldUnit();
  // Particles less than half a pixel wide are not drawn at all.
  if (side < 0.5f) return;
  const Vec3 origin = transform().position();
  const ScreenRect screen{0, 0, static_cast<float>(target->width()),
                          static_cast<float>(target->height())};
  const ui_draw::SpriteTexels texels =
      sprite_ ? ui_draw::ForSprite(*target, *sprite_, {side, side}) : ui_draw::SpriteTexels{};
  for (const Particle& p : particles_) {
    const Vec2 centre = ui_environment::WorldToScreen(origin + Vec3(p.offset));
    const ScreenRect dest{centre.x - side / 2, centre.y - side / 2, side, side};
    if (texels.texture) {
      ui_draw::Texture(*target, *texels.texture, dest, texels.region, ColorOf(p), screen);
    } else {
      ui_draw::Fill(*target, dest, ColorOf(p), screen);
    }
  }
}
