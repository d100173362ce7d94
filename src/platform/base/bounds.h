#pragma once
// An axis-aligned box in world units, as covered by a sprite on screen.

#include "platform/base/math.h"

struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  // Whether the point lies inside on the plane (z is ignored).
  bool Contains(Vec3 point) const {
    const Vec3 lo = min();
    const Vec3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
  }
};
