#pragma once
// Where each kind of interface drawing sits in the interface pass (lower draws first):
//   overlays behind the interface (depth > 0; higher depth first)
//   canvases by sortingOrder
//   particle bursts
//   overlays in front of the interface (depth <= 0; lower depth later, so nearer)

#include <algorithm>

namespace interface_order {
inline constexpr int kBand = 1'000'000;

constexpr int Canvas(int sortingOrder) { return std::clamp(sortingOrder, -kBand, kBand); }
inline constexpr int kParticles = kBand + 1;
constexpr int Overlay(int depth) {
  const int d = std::clamp(depth, -kBand, kBand);
  return d > 0 ? -kBand - 1 - d : kBand + 2 - d;
}
}  // namespace interface_order
