#pragma once
// Turns its object clockwise by one degree per frame.

#include "platform/core/component.h"

class RotatScript : public Component {
 public:
  void Update() override;
};
