#pragma once
// The screen fader of a scene: a full-screen picture over everything whose opacity runs towards 1
// (fading out, before a scene change) or towards 0 (fading in, as a scene starts). Each scene
// carries one; the one of the scene on screen is Fading::instance.

#include <cstdint>

#include "platform/base/handle.h"
#include "platform/core/component.h"

class Sprite;

class Fading : public Component {
 public:
  static inline Handle<Fading> instance;
  static constexpr float kPassesPerDraw = 2;

  const Sprite* fadeOutTexture = nullptr;  // nullptr: plain black
  // The rate of the fade, and the seconds a scene change waits before it loads.
  float fadeSpeed = 0.5f;
  // In front of every interface layer.
  int drawDepth = -100;
  float alpha = 1;
  int fadeDir = -1;  // -1 fades in (the cover clears), 1 fades out (the cover closes)
  // A fade out before a scene change that waits on game time stands still while the game is
  // paused, as the change does: the screen stays visible (with the panel that paused it) instead
  // of going black with the change never coming.
  bool holdsWhilePaused = false;

  // Starts fading in `direction` and returns how long the fade takes.
  float BeginFade(int direction, bool onGameTime = false);

  // Whether the cover stands at the end its fade runs to.
  bool AtRest() const { return fadeDir > 0 ? alpha >= 1 : alpha <= 0; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnInterfaceDraw() override;

 private:
  // The step after which the cover last moved: it moves once a drawn frame.
  int64_t advancedAtStep_ = -1;
};
