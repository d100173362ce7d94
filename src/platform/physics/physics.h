#pragma once
// Queries and settings of the 2D physics world.

#include <vector>

#include "platform/base/math.h"

class Collider;

class Physics {
 public:
  // The active, enabled colliders whose shape contains the world point (triggers included).
  static std::vector<Collider*> OverlapPoint(Vec2 world);
  // World units per second squared; (0, -9.81) unless changed.
  static Vec2 gravity();
  static void gravity(Vec2 g);
};
