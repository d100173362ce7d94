#pragma once
// Where each kind of interface drawing sits in the interface pass (lower draws first):
//   overlays behind the interface (depth > 0; higher depth first)
//   canvases by sortingOrder
//   particle bursts
//   overlays in front of the interface (depth <= 0; lower depth later, so nearer)
//   canvases in front of all (sortingOrder >= kInFrontOfAll)

#include <algorithm>

namespace interface_order {
inline constexpr int kBand = 1'000'000;

// A canvas of this sortingOrder or more draws after everything, the front overlays too: what
// covers the whole game as another app would (a full-screen ad card over the game's own fades).
inline constexpr int kInFrontOfAll = kBand + 1;
constexpr int Canvas(int sortingOrder) {
  return sortingOrder >= kInFrontOfAll ? 3 * kBand + 3 : std::clamp(sortingOrder, -kBand, kBand);
}
inline constexpr int kParticles = kBand + 1;
constexpr int Overlay(int depth) {
  const int d = std::clamp(depth, -kBand, kBand);
  return d > 0 ? -kBand - 1 - d : kBand + 2 - d;
}
}  // namespace interface_order
