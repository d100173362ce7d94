#pragma once
// Converts a screen position (pixels, origin top-left, y down) into a world point. The main
// camera registers its own conversion; until then a fixed view is assumed: a 540x960 screen
// showing 5.2 world units above and below the origin.

#include <functional>

#include "platform/math.h"

class ScreenToWorld {
 public:
  using Mapping = std::function<Vec2(Vec2 screenPixels)>;

  // Replaces the conversion; an empty mapping restores the fixed default view.
  static void Set(Mapping mapping);
  static Vec2 Convert(Vec2 screenPixels);
  static Vec2 DefaultMapping(Vec2 screenPixels);

  static constexpr float kDefaultWidth = 540;
  static constexpr float kDefaultHeight = 960;
  static constexpr float kDefaultHalfHeight = 5.2f;
};
