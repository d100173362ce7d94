/*
 * Fits a fixed reference resolution to the screen and lists the enabled canvases for drawing.
 */
#include "platform/canvas.h"

#include <algorithm>

#include "platform/component_registry.h"
#include "platform/ui_environment.h"

namespace {
ComponentRegistry<Canvas>& EnabledCanvases() {
  static ComponentRegistry<Canvas> canvases;
  return canvases;
}
}  // namespace

float Canvas::ScaleFactorFor(Vec2 screenSize) {
  // The smaller ratio lets the whole reference area fit: ratios of 2 and 1.5 give 1.5.
  return std::min(screenSize.x / kReferenceResolution.x, screenSize.y / kReferenceResolution.y);
}

float Canvas::scaleFactor() { return ScaleFactorFor(ui_environment::ScreenSize()); }

Vec2 Canvas::size() {
  const float scale = scaleFactor();
  // The fallback avoids dividing by a zero scale.
  return scale > 0 ? ui_environment::ScreenSize() / scale : kReferenceResolution;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
  std::vector<Canvas*> ordered = EnabledCanvases().Live();
  // A stable sort leaves canvases of equal sortingOrder_ in the order they were enabled.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ < b->sortingOrder_;
  });
  return ordered;
}

void Canvas::OnEnable() { EnabledCanvases().Add(*this); }

void Canvas::OnDisable() { EnabledCanvases().Remove(*this); }
