#pragma once
// A shot swallowed by a fan ball: it spirals into the fan's centre and shrinks away in about a
// second.

#include "platform/base/math.h"
#include "play/effects/ball_picture.h"

class FanBallEffect : public BallPicture {
 public:
  Vec3 targetPos;  // the fan ball's centre, in the world

  void Start() override;

 private:
  Routine Spiral();
};
