/*
 * Paints a tinted picture or plain colour over the whole target while the component is enabled.
 * Enabling joins the interface pass at an order computed from the depth, and disabling or
 * destruction leaves it again.
 */
#include "platform/ui/screen_overlay.h"

#include "platform/render/interface_order.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_environment.h"

ScreenOverlay::~ScreenOverlay() {
  ui_environment::RemoveFromInterfacePass(*this);
}

void ScreenOverlay::depth(int value) {
  depth_ = value;
  // The pass order is handed over only on joining, so an enabled overlay leaves and rejoins to
  // take the new depth; a disabled one picks it up at its next OnEnable.
  if (!isActiveAndEnabled()) return;
  OnDisable();
  OnEnable();
}

void ScreenOverlay::OnEnable() {
  ui_environment::AddToInterfacePass(*this, interface_order::Overlay(depth_));
}

void ScreenOverlay::OnDisable() {
  ui_environment::RemoveFromInterfacePass(*this);
}

void ScreenOverlay::OnInterfaceDraw() {
  if (DrawTarget* target = ui_environment::CurrentTarget()) {
    DrawFullScreen(*target, texture_, color_, opacity_);
  }
}

void ScreenOverlay::DrawFullScreen(DrawTarget& target, const Sprite* texture, Color color,
                                   float opacity) {
  color.a *= math::Clamp01(opacity);
  if (color.a <= 0) return;
  const ScreenRect screen{0, 0, static_cast<float>(target.width()),
                          static_cast<float>(target.height())};
  if (!texture) {
    target.FillRect(screen, color);
    return;
  }
  const ui_draw::SpriteTexels texels =
      ui_draw::ForSprite(target, *texture, {screen.width, screen.height});
  if (texels.texture)
    ui_draw::Texture(target, *texels.texture, screen, texels.region, color, screen);
}
