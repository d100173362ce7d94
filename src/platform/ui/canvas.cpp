/*
 * Scales reference units to screen pixels, tracks the enabled canvases and draws their widgets.
 * OnEnable and OnDisable keep the registry and the interface pass in step; each draw collects the
 * widgets afresh and draws the enabled graphics within their clips.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/component_registry.h"
#include "platform/core/scene_object.h"
#include "platform/render/interface_order.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_environment.h"
#include "platform/ui/ui_tree.h"

namespace {
ComponentRegistry<Canvas>& EnabledCanvases() {
  static ComponentRegistry<Canvas> canvases;
  return canvases;
}
}  // namespace

float Canvas::ScaleFactorFor(Vec2 screenSize) {
  // A 1080 x 2340 window gives ratios of 1 and about 1.22, so the scale is 1 and size() is 1080 x
  // 2340.
  return std::min(screenSize.x / kReferenceResolution.x, screenSize.y / kReferenceResolution.y);
}

float Canvas::scaleFactor() {
  return ScaleFactorFor(ui_environment::ScreenSize());
}

Vec2 Canvas::size() {
  const float scale = scaleFactor();
  // A window with no area would otherwise cause a division by zero.
  return scale > 0 ? ui_environment::ScreenSize() / scale : kReferenceResolution;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
  std::vector<Canvas*> ordered = EnabledCanvases().Live();
  std::stable_sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ < b->sortingOrder_;
  });
  return ordered;
}

void Canvas::sortingOrder(int order) {
  sortingOrder_ = order;
  if (!isActiveAndEnabled()) return;
  // The pass was given the old order when the canvas was added, so it has to be added again.
  OnDisable();
  OnEnable();
}

void Canvas::OnEnable() {
  EnabledCanvases().Add(*this);
  ui_environment::AddToInterfacePass(*this, interface_order::Canvas(sortingOrder_));
}

void Canvas::OnDisable() {
  EnabledCanvases().Remove(*this);
  ui_environment::RemoveFromInterfacePass(*this);
}

Canvas::~Canvas() {
  ui_environment::RemoveFromInterfacePass(*this);
}

void Canvas::OnInterfaceDraw() {
  DrawTarget* target = ui_environment::CurrentTarget();
  if (!target) return;
  ui_tree::CollectCanvas(*this, elements_);
  for (const UiElement& element : elements_) {
    element.object->ForEachComponent<Graphic>([&](Graphic& graphic) {
      if (graphic.enabled()) graphic.Draw(*target, element.clip);
    });
  }
}
