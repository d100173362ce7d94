#pragma once
// The next-ball display beside the shooter.

#include "play/effects/ball_picture.h"

class NextBulletBall : public BallPicture {
 public:
  void Awake() override;
  void Start() override;
};
