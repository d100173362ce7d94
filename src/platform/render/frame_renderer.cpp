/*
 * Draws a frame back to front: the background, the sprites below kAboveInterface, the interface
 * components, then the remaining sprites. For each sprite, SpriteQuad turns its transform into a
 * screen quad, which is dropped if tiny or off the target and otherwise drawn with an image
 * requested at a matching width. DrawTarget::current() is set here for the interface pass alone;
 * sprites get the target as an argument.
 */
#include "platform/render/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/interface_draw_registry.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {
uint64_t g_lastRecordingLayout = 0;

// Whether any part of the quad (by its bounding circle about the pivot) can be on the target.
bool MayBeVisible(const TextureQuad& quad, const DrawTarget& target) {
  // The pivot may sit on a corner, so the reach is the whole diagonal, not half of it: a 30 x 40
  // quad reaches 50 pixels. With a pivot inside the quad this holds at every rotation, at the
  // price of letting some unseen quads through.
  const float reach = std::hypot(quad.size.x, quad.size.y);
  return quad.position.x + reach >= 0 && quad.position.y + reach >= 0 &&
         quad.position.x - reach <= static_cast<float>(target.width()) &&
         quad.position.y - reach <= static_cast<float>(target.height());
}

void DrawSpriteQuad(DrawTarget& target, SpriteRenderer& renderer, const Camera& camera) {
  TextureQuad quad = FrameRenderer::SpriteQuad(renderer, camera);
  // Leaving here for tiny quads also keeps the density below above zero.
  if (quad.size.x < 0.5f || quad.size.y < 0.5f || !MayBeVisible(quad, target)) return;
  const Sprite& sprite = *renderer.sprite();
  // The whole image is rasterised at the density this sprite is drawn with.
  const float density = quad.size.x / sprite.region().width;
  // A region 50 texels wide drawn 25 pixels wide has density 0.5, so an image 200 texels wide is
  // requested at 100 pixels.
  const int imageWidth = static_cast<int>(std::ceil(sprite.imageSize().x * density));
  const Texture& texture =
      target.ImageTexture(sprite.texturePath(), imageWidth, renderer.textureSlot());
  // The scale comes from the texture received, which need not have the requested width. The region
  // is in the image's own texels and must be converted to the texture's before drawing.
  const float texelsPerImageTexel = static_cast<float>(texture.width()) / sprite.imageSize().x;
  const TexelRect region = sprite.region();
  quad.source = {region.x * texelsPerImageTexel, region.y * texelsPerImageTexel,
                 region.width * texelsPerImageTexel, region.height * texelsPerImageTexel};
  target.DrawTexture(texture, quad);
}
}  // namespace

void FrameRenderer::DrawSprite(DrawTarget& target, SpriteRenderer& renderer, const Camera& camera) {
  // Counting before and after means a skipped sprite notes zero calls in this layout instead of
  // keeping a range from an older one.
  const size_t before = target.recordedCallCount();
  DrawSpriteQuad(target, renderer, camera);
  if (const uint64_t layout = target.recordingLayout())
    renderer.recordedCalls({layout, before, target.recordedCallCount() - before});
}

TextureQuad FrameRenderer::SpriteQuad(const SpriteRenderer& renderer, const Camera& camera) {
  const Sprite& sprite = *renderer.sprite();
  const Transform& t = renderer.transform();
  const Vec3 scale = t.lossyScale();
  const float ppu = camera.pixelsPerUnit();
  const Vec2 size = sprite.worldSize();
  // A negative scale mirrors like a flip.
  const bool flipX = renderer.flipX() != (scale.x < 0);
  const bool flipY = renderer.flipY() != (scale.y < 0);
  const Vec2 pivot = sprite.pivot();
  TextureQuad quad;
  quad.position = camera.WorldToScreenPoint(t.position());
  // Sizes stay positive because mirroring is carried by the flip flags alone; a negative size
  // would be dropped as too small.
  quad.size = {std::abs(size.x * scale.x) * ppu, std::abs(size.y * scale.y) * ppu};
  // Screen pivots count from the top-left; a flip mirrors the quad about the pivot.
  quad.pivot = {flipX ? 1 - pivot.x : pivot.x, flipY ? pivot.y : 1 - pivot.y};
  quad.rotation = t.rotation();
  quad.tint = renderer.color();
  quad.flipX = flipX;
  quad.flipY = flipY;
  return quad;
}

uint64_t FrameRenderer::lastRecordingLayout() {
  return g_lastRecordingLayout;
}

void FrameRenderer::Draw(DrawTarget& target) {
  // A target that records nothing leaves the earlier layout in place.
  if (const uint64_t layout = target.recordingLayout()) g_lastRecordingLayout = layout;
  target.Clear(kBackground);
  const Camera* camera = Camera::main();
  static const std::vector<SpriteRenderer*> none;
  // Without a camera no sprite is drawn, and the interface pass still runs.
  const std::vector<SpriteRenderer*>& sprites = camera ? SpriteRenderer::InDrawingOrder() : none;
  // Sprites come sorted, so the ones above the interface are the tail of the list.
  const auto aboveInterface = std::find_if(
      sprites.begin(), sprites.end(),
      [](const SpriteRenderer* renderer) { return renderer->sortingOrder() >= kAboveInterface; });
  for (auto it = sprites.begin(); it != aboveInterface; ++it) DrawSprite(target, **it, *camera);
  {
    const DrawTarget::Scope scope(&target);
    InterfaceDrawRegistry::ForEach([](Component& component) { component.OnInterfaceDraw(); });
  }
  for (auto it = aboveInterface; it != sprites.end(); ++it) DrawSprite(target, **it, *camera);
}
