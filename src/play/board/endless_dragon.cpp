/*
 * Sends a dragon up the screen with a randomly drawn ball and turns it back at the side walls.
 * Awake must find the body and the ball's picture before Start sets the speed and the shown kind.
 */
#include "play/board/endless_dragon.h"

#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "play/board/endless_kinds.h"

namespace {
constexpr int kPercent = 100;
constexpr int kLeftFrom = 51;  // r in 51..99 of 0..99 flies left
}  // namespace

void EndlessDragon::Awake() {
  rig2d = object().GetComponent<Rigidbody>();
  if (ball) render = ball->GetComponent<SpriteRenderer>();
}

void EndlessDragon::Start() {
  // Draws of 51 to 99 go left and 0 to 50 go right, so 49 in 100 against 51.
  const float across = Random::Range(0, kPercent) >= kLeftFrom ? -kSpeed : kSpeed;
  if (rig2d) rig2d->velocity({across, kSpeed});
  type(endless_kinds::RandomDragonKind());
}

void EndlessDragon::OnTriggerEnter(SceneObject& other) {
  if (other.tag() != "Wall" || !rig2d) return;
  const Vec2 v = rig2d->velocity();
  // Only the horizontal part flips, so the climb keeps its speed.
  rig2d->velocity({-v.x, v.y});
}

void EndlessDragon::type(BallSpriteType kind) {
  _type = kind;
  if (render) render->sprite(ball_kind::SpriteOf(kind));
}
