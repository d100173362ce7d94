#include "screens/fading.h"

#include "platform/base/application.h"
#include "platform/base/drawing_revision.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/render/interface_order.h"
#include "platform/ui/screen_overlay.h"
#include "platform/ui/ui_environment.h"

float Fading::BeginFade(int direction, bool onGameTime) {
  fadeDir = direction;
  holdsWhilePaused = onGameTime;
  drawing_revision::Bump();
  return fadeSpeed;
}

// A scene starts covered and fades in; entering a scene also resumes a game left paused, unless
// the game is out of focus (then the focus pause holds it until the player is back).
void Fading::Start() {
  Device::KeepScreenOn(true);
  instance = this;
  if (Application::isFocused()) Time::timeScale(1);
  alpha = 1;
  fadeDir = -1;
  holdsWhilePaused = false;
  drawing_revision::Bump();
}

void Fading::OnEnable() {
  ui_environment::AddToInterfacePass(*this, interface_order::Overlay(drawDepth));
}

void Fading::OnDisable() {
  ui_environment::RemoveFromInterfacePass(*this);
}

// Advances on the fixed physics step, which does not depend on the time scale, so fades run on
// while the game is paused. Our interface is drawn once per frame where an immediate-mode
// interface runs a layout and a paint pass, so each draw counts for both.
// A frame drawn again (a screenshot of it, or a scene's first frame recorded again with its
// pictures made) shows the cover where that frame had it.
void Fading::OnInterfaceDraw() {
  // Every drawn frame follows at least one step, so the step count tells frames apart.
  if (advancedAtStep_ != Time::frameCount()) {
    advancedAtStep_ = Time::frameCount();
    const bool held = holdsWhilePaused && fadeDir > 0 && Time::timeScale() <= 0;
    const float step = held ? 0 : kPassesPerDraw * fadeSpeed * Time::fixedDeltaTime();
    alpha = math::Clamp01(alpha + static_cast<float>(fadeDir) * step);
  }
  // The cover moves at each drawn frame until it reaches its end: until then every frame is
  // drawn (so this runs again).
  if (!AtRest()) drawing_revision::Bump();
  DrawTarget* target = ui_environment::CurrentTarget();
  if (!target) return;
  const Color tint = fadeOutTexture ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
  ScreenOverlay::DrawFullScreen(*target, fadeOutTexture, tint, alpha);
}
