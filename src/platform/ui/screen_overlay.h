#pragma once
// A picture (or a plain colour) stretched over the whole window at an opacity: the screen fader
// and similar full-screen covers. Overlays are ordered by depth like layers of paint seen from
// the front: a lower depth is nearer the viewer and drawn later. The interface (canvases and
// particle bursts) sits at depth 0: overlays with a depth above 0 are drawn behind it (over the
// world), overlays at 0 or below in front of it. Equal depths draw in order of enabling.

#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class DrawTarget;
class Sprite;

class ScreenOverlay : public Component {
 public:
  ~ScreenOverlay() override;
  // The picture drawn over the screen; nullptr draws the plain colour.
  const Sprite* texture() const { return texture_; }
  void texture(const Sprite* value) { drawing_revision::Set(texture_, value); }
  // Tint of the picture (or the colour drawn without one); its alpha is multiplied by opacity.
  Color color() const { return color_; }
  void color(Color value) { drawing_revision::Set(color_, value); }
  float opacity() const { return opacity_; }
  void opacity(float value) { drawing_revision::Set(opacity_, math::Clamp01(value)); }
  int depth() const { return depth_; }
  void depth(int value);
  bool inFrontOfInterface() const { return depth_ <= 0; }

  void OnEnable() override;
  void OnDisable() override;
  void OnInterfaceDraw() override;

  // Covers the whole target with `texture` (or `color` alone) at `opacity`. For components that
  // draw their own overlay from OnInterfaceDraw, joined to the pass at
  // interface_order::Overlay(depth).
  static void DrawFullScreen(DrawTarget& target, const Sprite* texture, Color color, float opacity);

 private:
  const Sprite* texture_ = nullptr;
  Color color_{0, 0, 0, 1};
  float opacity_ = 1;
  int depth_ = 0;
};
