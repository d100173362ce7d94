#pragma once
// Lets the title on the loading and home screens float gently up and down.

#include "platform/base/math.h"
#include "platform/core/component.h"

class FloatingTitle : public Component {
 public:
  float amplitude = 14;  // reference units
  float period = 3;      // seconds of real time for one rise and fall

  void Start() override;
  void Update() override;

 private:
  Vec2 rest_;
};
