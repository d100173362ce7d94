#pragma once
// The game's one uniform random source. Seedable so tests and replays repeat exactly.

#include <cstdint>

class Random {
 public:
  static void Seed(uint32_t seed);
  // Uniform integer in [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform float in [0, 1], both ends included.
  static float value();
};
