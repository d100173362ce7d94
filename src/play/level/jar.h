#pragma once
// A jar at the bottom of the play scene. A falling ball (tagged "DropBall") that enters it scores
// 1000 points if it is of the jar's kind and 500 otherwise; the jar shows the points as a rising
// number, lights its highlight for a moment and removes the ball.

#include "game_data/ball_sprite_define.h"
#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class BoxCollider;
class SceneObject;

class Jar : public Component {
 public:
  using BallSpriteType = BallSpriteDefine::BallSpriteType;

  static constexpr int kMatchingPoints = 1000;
  static constexpr int kOtherPoints = 500;

  Template scoreEffectNumberPrefap;
  Handle<SceneObject> effect;
  Handle<BoxCollider> col;
  BallSpriteType type{};

  void Awake() override;
  void OnTriggerEnter(SceneObject& other) override;

 private:
  int PointsFor(const SceneObject& ball) const;
  void ShowPoints(int points);
  Routine HideEffectAfter(float seconds);
};
