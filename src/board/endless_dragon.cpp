#include "board/endless_dragon.h"

#include "platform/rigidbody.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

void EndlessDragon::Awake() {
  rig2d = object().GetComponent<Rigidbody>();
  if (ball) render = ball->GetComponent<SpriteRenderer>();
}

void EndlessDragon::type(BallSpriteType kind) {
  _type = kind;
  if (render) render->sprite(ball_kind::SpriteOf(kind));
}
