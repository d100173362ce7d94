#pragma once
// The lowest and highest world heights the map's view may show.

#include "platform/base/math.h"

struct WorldMapBoundary {
  float minY = 0;
  float maxY = 0;

  // The camera position with y kept so the view (half-height `orthoSize`) stays inside the
  // limits. When the map is shorter than the view, every y becomes one of the two limits.
  Vec3 ClampCameraPosition(Vec3 position, float orthoSize) const {
    const float low = minY + orthoSize;
    const float high = maxY - orthoSize;
    if (position.y < low) {
      position.y = low;
    } else if (position.y > high) {
      position.y = high;
    }
    return position;
  }
};
