#pragma once
// A ball sliding along a half-sine arc between the next-ball display and the shooter: it hides
// both ends, flies the start's kind to the end, then shows the end with that kind.

#include "platform/base/math.h"
#include "play/effects/ball_picture.h"

class SceneObject;

class BulletBallChangeEffect : public BallPicture {
 public:
  Handle<SceneObject> startObj;
  Handle<SceneObject> endObj;

  void Move();

  static constexpr float kArcHeight = 0.5f;
  static constexpr float kSpeed = 5.0f;  // of the blend per second: 0.2 s per slide

 private:
  Routine Slide(Vec3 start, Vec3 end);
  void Finish();
  void RefillNextBall(SceneObject& display);
};
