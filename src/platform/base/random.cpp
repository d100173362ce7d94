#include "platform/base/random.h"

#include <random>

namespace {
// mt19937 is fully specified by the standard, so one seed gives one sequence on every platform.
// The distributions below are our own for the same reason (std's are implementation-defined).
std::mt19937& Engine() {
  static std::mt19937 engine(0x5eed);
  return engine;
}
}  // namespace

void Random::Seed(uint32_t seed) {
  Engine().seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  do {
    draw = Engine()();
  } while (draw >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::value() {
  constexpr uint32_t kSteps = (1u << 24) - 1;
  return static_cast<float>(Engine()() >> 8) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}
