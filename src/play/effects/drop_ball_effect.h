#pragma once
// The falling copy of a ball that left the board: it falls under gravity into the jars, which
// score it by its kind.

#include "play/effects/ball_picture.h"

class Rigidbody;

class DropBallEffect : public BallPicture {
 public:
  Handle<Rigidbody> rig;

  void Awake() override;
  void Update() override;

  static constexpr float kGravityScale = 2.0f;
  static constexpr float kRemoveBelowY = -20.0f;
};
