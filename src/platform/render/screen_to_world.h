#pragma once
// Converts a screen position (pixels, origin top-left, y down) into a world point: through a
// mapping set here if there is one, else through the main camera, else through a fixed view of a
// 540x960 screen showing 5.2 world units above and below the origin.

#include <functional>

#include "platform/base/math.h"

class ScreenToWorld {
 public:
  using Mapping = std::function<Vec2(Vec2 screenPixels)>;

  // Replaces the conversion; an empty mapping goes back to the main camera or the fixed view.
  static void Set(Mapping mapping);
  static Vec2 Convert(Vec2 screenPixels);
  static Vec2 DefaultMapping(Vec2 screenPixels);

  static constexpr float kDefaultWidth = 540;
  static constexpr float kDefaultHeight = 960;
  static constexpr float kDefaultHalfHeight = 5.2f;
};
