#pragma once
// The root of a tree of interface widgets. Widgets are laid out in reference units of a
// 1080 x 1920 portrait screen; the canvas scales them to the real window by the smaller of the
// two ratios (window width / 1080, window height / 1920). The whole reference area therefore
// stays visible on every screen shape: a taller phone (9:19.5) gets extra canvas height, a wider
// screen (3:4) extra canvas width, and widgets anchored to the edges follow the real edges.
//
// Canvases draw after the world's sprites, in order of sortingOrder (lower first; ties in order
// of creation), each drawing its widgets in hierarchy order (a parent before its children, then
// siblings in order). A canvas nested in another canvas is drawn by its own sortingOrder.

#include <vector>

#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/ui/ui_tree.h"

class Canvas : public Component {
 public:
  ~Canvas() override;
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int order);

  // Screen pixels per reference unit for the current window.
  static float scaleFactor();
  static float ScaleFactorFor(Vec2 screenSize);
  // Size of the canvas in reference units (the window size divided by the scale factor).
  static Vec2 size();

  // Enabled canvases of the running world in drawing order.
  static std::vector<Canvas*> InDrawingOrder();

  void OnEnable() override;
  void OnDisable() override;
  // Draws the canvas's widgets.
  void OnInterfaceDraw() override;

 private:
  int sortingOrder_ = 0;
  std::vector<UiElement> elements_;  // the widgets drawn, kept between frames for their memory
};
