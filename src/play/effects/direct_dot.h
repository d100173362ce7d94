#pragma once
// One dot of the aim line; it shows the colour being aimed.

#include "play/effects/ball_picture.h"

class DirectDot : public BallPicture {
 public:
  bool isHitingOnBall = false;  // the dot lies on a ball and stays hidden

  void StartAnimation(float time);

  void Awake() override;
  void OnEnable() override;

 private:
  Routine Animation(float time);
};
