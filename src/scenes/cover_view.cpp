/*
 * Fits a picture to the camera at the start, and again on a frame where the screen size differs
 * from the one last seen.
 */
#include "scenes/cover_view.h"

#include <algorithm>

#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

void CoverView::Update() {
  if (Screen::width() != width_ || Screen::height() != height_) Fit();
}

void CoverView::Fit() {
  width_ = Screen::width();
  height_ = Screen::height();
  const Camera* camera = Camera::main();
  const SpriteRenderer* picture = object().GetComponent<SpriteRenderer>();
  if (!camera || !picture || !picture->sprite()) return;
  const Vec2 size = picture->sprite()->worldSize();
  const float viewHeight = 2 * camera->orthographicSize();
  const float viewWidth = viewHeight * camera->aspect();
  // The larger ratio fills the view both ways and lets the picture overflow in one: an 8 x 8
  // picture in a 10 x 20 view takes max(1.25, 2.5) = 2.5 and becomes 20 x 20.
  const float scale = std::max(viewWidth / size.x, viewHeight / size.y);
  const Vec3 at = camera->transform().position();
  transform().position({at.x, at.y, 0});
  transform().localScale({scale, scale, 1});
}
