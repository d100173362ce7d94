/*
 * Looks up the picture for `type` once at Start and puts it on the object's own renderer; if
 * either is missing, nothing changes.
 */
#include "scenes/jar_ball_picture.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite_renderer.h"

void JarBallPicture::Start() {
  auto* renderer = object().GetComponent<SpriteRenderer>();
  const Sprite* picture = BallSpriteDefine::SpriteOf(type);
  if (renderer && picture) renderer->sprite(picture);
}
