/*
 * Enabled overlays put themselves in one shared registry and leave it when disabled; the drawing
 * order is sorted afresh from it on request, greatest depth first.
 */
#include "platform/screen_overlay.h"

#include <algorithm>

#include "platform/component_registry.h"

namespace {
ComponentRegistry<ScreenOverlay>& Overlays() {
  static ComponentRegistry<ScreenOverlay> overlays;
  return overlays;
}
}  // namespace

void ScreenOverlay::OnEnable() { Overlays().Add(*this); }

void ScreenOverlay::OnDisable() { Overlays().Remove(*this); }

std::vector<ScreenOverlay*> ScreenOverlay::InDrawingOrder() {
  std::vector<ScreenOverlay*> ordered = Overlays().Live();
  // Stable, so overlays of equal depth keep their registry order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
    return a->depth_ > b->depth_;
  });
  return ordered;
}
