#pragma once
// Draws a sprite at its object's transform: tinted by a colour (with alpha), mirrored on request,
// in drawing order. Renderers draw in ascending sortingOrder; equal orders draw in the creation
// order of their objects (later on top).

#include <cstdint>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class Sprite;

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}
  ~SpriteRenderer() override;

  const Sprite* sprite() const { return sprite_; }
  void sprite(const Sprite* value) { drawing_revision::Set(sprite_, value); }
  Color color() const { return color_; }
  void color(Color value) { drawing_revision::Set(color_, value); }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int value);
  bool flipX() const { return flipX_; }
  void flipX(bool value) { drawing_revision::Set(flipX_, value); }
  bool flipY() const { return flipY_; }
  void flipY(bool value) { drawing_revision::Set(flipY_, value); }

  // The world box covered by the sprite at the object's position, rotation and scale (an empty
  // box at the object's position when there is no sprite).
  Bounds bounds() const;

  // The enabled renderers of active objects in drawing order (a fresh list each call). The
  // order is sorted again only after a renderer was enabled, disabled or given another order.
  static std::vector<SpriteRenderer*> InDrawingOrder();

  void OnEnable() override;
  void OnDisable() override;

 private:
  const Sprite* sprite_ = nullptr;
  Color color_{};
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
  bool registered_ = false;
};
