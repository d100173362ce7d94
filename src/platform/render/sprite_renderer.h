#pragma once
// Draws a sprite at its object's transform: tinted by a colour (with alpha), mirrored on request,
// in drawing order. Renderers draw in ascending sortingOrder; equal orders draw in the creation
// order of their objects (later on top).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/drawing_touches.h"
#include "platform/render/texture.h"

class Sprite;

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}
  ~SpriteRenderer() override;

  const Sprite* sprite() const { return sprite_; }
  void sprite(const Sprite* value) { SetLook(sprite_, value); }
  Color color() const { return color_; }
  void color(Color value) { SetLook(color_, value); }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int value);
  bool flipX() const { return flipX_; }
  void flipX(bool value) { SetLook(flipX_, value); }
  bool flipY() const { return flipY_; }
  void flipY(bool value) { SetLook(flipY_, value); }

  // The world box covered by the sprite at the object's position, rotation and scale (an empty
  // box at the object's position when there is no sprite).
  Bounds bounds() const;

  // The enabled renderers of active objects with a sprite, in drawing order: a list kept by the
  // class and made again at each call (valid until the next). The order is sorted again only
  // after a renderer was enabled, disabled or given another order.
  static const std::vector<SpriteRenderer*>& InDrawingOrder();

  void OnEnable() override;
  void OnDisable() override;

  // Where the calls this renderer made went in the last recording of a frame (FrameRenderer):
  // the recording's layout, the index of its first call and how many it made.
  struct RecordedCalls {
    uint64_t layout = 0;  // 0: none
    size_t first = 0;
    size_t count = 0;
  };
  const RecordedCalls& recordedCalls() const { return recordedCalls_; }
  void recordedCalls(const RecordedCalls& value) { recordedCalls_ = value; }
  // The drawer's note of this renderer's texture (DrawTarget::ImageTexture).
  TextureSlot& textureSlot() { return textureSlot_; }

 private:
  // A change of the renderer's own look touches only its object's picture (drawing_touches.h).
  template <class T, class U>
  void SetLook(T& field, U value) {
    if (drawing_revision::Changed(field, value)) drawing_touches::Touch(object());
  }

  const Sprite* sprite_ = nullptr;
  Color color_{};
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
  bool registered_ = false;
  RecordedCalls recordedCalls_;
  TextureSlot textureSlot_;
};
