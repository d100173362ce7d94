#pragma once
// Lets the title on the loading and home screens float gently up and down. Every whole pixel it
// moves redraws the whole title, so the float is kept small: about 16 moves a period in a window
// 540 pixels wide. It moves by whole screen pixels only, so between two moves nothing on the
// screen changes and those frames are not even recorded.

#include "platform/base/math.h"
#include "platform/core/component.h"

class FloatingTitle : public Component {
 public:
  float amplitude = 8;  // reference units
  float period = 3;     // seconds of real time for one rise and fall

  void Start() override;
  void Update() override;

 private:
  Vec2 rest_;
};
