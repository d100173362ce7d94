#pragma once
// Runs the scene's layout again when the window changes size (a desktop window dragged to a new
// shape, a phone turned or split).

#include <functional>

#include "platform/core/component.h"

class RelayoutOnResize : public Component {
 public:
  std::function<void()> relayout;

  void Start() override;
  void Update() override;

 private:
  int width_ = 0;
  int height_ = 0;
};
