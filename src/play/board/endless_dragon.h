#pragma once
// The dragon of the endless mode, which carries a ball up across the screen, bouncing off the side
// walls; a shot that touches the ball hands its kind to the next ball.

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"
#include "platform/core/component.h"

class Rigidbody;
class SceneObject;
class SpriteRenderer;

class EndlessDragon : public Component {
 public:
  Handle<Rigidbody> rig2d;
  Handle<SceneObject> ball;  // the carried ball, tagged "DragonBall"
  Handle<Rigidbody> rig;
  Handle<SpriteRenderer> render;

  BallSpriteType type() const { return _type; }
  void type(BallSpriteType kind);

  void Awake() override;
  // Sets off up and to one side at random, carrying a random kind.
  void Start() override;
  void OnTriggerEnter(SceneObject& other) override;

  static constexpr float kSpeed = 2.0f;  // each of the horizontal and vertical parts

 private:
  BallSpriteType _type = BallSpriteType::b_1;
};
