#pragma once
// Draws one frame onto a draw target: the background, the sprites as the main camera sees them
// in drawing order, then the interface pass (InterfaceDrawRegistry). Holds no backend code, so
// tests can draw onto a recording target.

#include "platform/draw_target.h"
#include "platform/math.h"

class Camera;
class SpriteRenderer;

class FrameRenderer {
 public:
  static constexpr Color kBackground{0, 0, 0, 1};

  static void Draw(DrawTarget& target);
  // The quad of one sprite renderer as `camera` shows it on `target`.
  static TextureQuad SpriteQuad(const SpriteRenderer& renderer, const Camera& camera);
};
