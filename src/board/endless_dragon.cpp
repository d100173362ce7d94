/*
 * Awake looks up the renderer that the kind setter draws through; without a renderer the setter
 * only stores the kind.
 */
#include "board/endless_dragon.h"

#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

void EndlessDragon::Awake() {
  rig2d = object().GetComponent<Rigidbody>();
  if (ball) render = ball->GetComponent<SpriteRenderer>();
}

void EndlessDragon::type(BallSpriteType kind) {
  _type = kind;
  if (render) render->sprite(ball_kind::SpriteOf(kind));
}
