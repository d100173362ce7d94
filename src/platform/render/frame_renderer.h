#pragma once
// Draws one frame onto a draw target: the background, the sprites as the main camera sees them
// in drawing order, then the interface pass (InterfaceDrawRegistry), then the sprites whose
// drawing order is kAboveInterface or more (world pictures that fly over the interface, such as
// mission targets on their way to an icon). Holds no backend code, so tests can draw onto a
// recording target.

#include <cstdint>

#include "platform/base/math.h"
#include "platform/render/draw_target.h"

class Camera;
class SpriteRenderer;

class FrameRenderer {
 public:
  static constexpr Color kBackground{0, 0, 0, 1};
  static constexpr int kAboveInterface = 1000;

  static void Draw(DrawTarget& target);
  // Draws one sprite renderer as `camera` shows it; on a recording target the renderer notes
  // which calls it made (SpriteRenderer::recordedCalls).
  static void DrawSprite(DrawTarget& target, SpriteRenderer& renderer, const Camera& camera);
  // The layout of the last recording target a whole frame was drawn onto (0: none yet).
  static uint64_t lastRecordingLayout();
  // The quad of one sprite renderer as `camera` shows it on `target`.
  static TextureQuad SpriteQuad(const SpriteRenderer& renderer, const Camera& camera);
};
