#pragma once
// Scales its object's picture so that it covers the main camera's whole view, centred on the
// camera, on every screen shape and after every resize.

#include "platform/core/component.h"

class CoverView : public Component {
 public:
  void Start() override { Fit(); }
  void Update() override;

 private:
  void Fit();
  int width_ = 0;
  int height_ = 0;
};
