/*
 * Shows the stored kind's sprite through a renderer that is looked up when first needed and then
 * kept.
 */
#include "play/effects/ball_picture.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite_renderer.h"

SpriteRenderer* BallPicture::renderer() {
  if (!render) render = object().GetComponent<SpriteRenderer>();
  return render.get();
}

void BallPicture::Init() {
  if (SpriteRenderer* r = renderer()) r->sprite(ball_kind::SpriteOf(_type));
}
