#pragma once
// Turns its object clockwise at a steady speed of real time, by whole degrees, and keeps the angle
// within one period of the picture's symmetry (a ring of 12 rays looks the same every 30
// degrees). The picture then changes only when it has turned a whole degree, and shows only as
// many angles as the period has degrees, so the renderer can keep a turned copy of each.

#include "platform/core/component.h"

class SteppedTurn : public Component {
 public:
  float degreesPerSecond = 15;
  int symmetry = 360;  // degrees after which the picture looks the same (above 0)

  void Start() override;
  void Update() override;

 private:
  double started_ = 0;
};
