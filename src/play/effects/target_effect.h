#pragma once
// A mission target (a rescued bird, the dragon, a star of the top row) that pops up where its ball
// left the board and flies in an arc to the mission icon; its arrival adds 1 to the mission
// counter. Its templates carry the tag "TargetEffect", which the board waits on before it judges
// a shot.

#include "game_data/ball_sprite_define.h"
#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class SpriteRenderer;

class TargetEffect : public Component {
 public:
  using BallSpriteType = BallSpriteDefine::BallSpriteType;

  Template targetParticlePrefap;
  Handle<SpriteRenderer> render;
  // The mission this template belongs to: 2 and 4 fly slowly, 5 does not count on arrival.
  int missionId = 0;

  BallSpriteType type() const { return _type; }
  // Shows the kind's picture; a bird flaps through its frames until the effect is gone.
  void type(BallSpriteType value);

  // Starts the pop-up and flight (also started by itself before the first frame).
  void MoveToTarget();

  void Awake() override;
  void Start() override;

 private:
  Routine PopUpAndFly();
  Routine Scale(Vec3 from, Vec3 to, float speed);
  void Arrive();
  void ShowNextBirdFrame();
  void ShowPicture(BallSpriteType kind);

  BallSpriteType _type{};
  bool started_ = false;
  int birdFrame_ = 0;
  RepeatingCallId birdAnimation_;
};
