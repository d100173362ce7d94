#pragma once
// The ball the player shoots. It flies under physics and is handled only through trigger
// contacts: it bounces off the walls, passes through balls as a power ball, pops bubbles, and
// otherwise settles into an empty cell of the board and starts the matching there.

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class Ball;
class CircleCollider;
class Rigidbody;
class SceneObject;
class SpriteRenderer;

class BulletBall : public Component {
 public:
  int power = 0;
  float wallGoalY = 0;
  bool isCurrent = false;
  Handle<Rigidbody> rig2D;
  Handle<CircleCollider> coli2D;
  Template fanBallEffect;
  Template powerBallEffect;
  Template bombPrefap;
  Template electricPrefaps;
  Template iceClearEffectPrefap;

  // Balls a power ball passes through before it settles.
  static constexpr int kPowerPasses = 10;

  BallSpriteType type() const { return _type; }
  void type(BallSpriteType kind);
  void Init();

  // Applies the landing shot's own effect and its special neighbours' reactions; false when the
  // landing cell's matching must not run.
  bool ActiveSpecialBall(Ball* unused, Ball& _newBall);
  static bool CheckIsSatelliteWithBall(const Ball& ball1, const Ball& ball2);
  // Where the shot is in the physics world.
  Vec3 flightPosition() const;
  // The landing rule: the empty neighbour of `hit` nearest to where the shot touched it (or, when
  // every neighbour is full, the nearest empty cell of the rows from `hit`'s down two); nullptr
  // when there is none.
  static Ball* LandingCellNear(const Ball& hit, Vec3 contact);
  // The empty top-row cell nearest to where the shot touched the ceiling, or nullptr.
  static Ball* CeilingCellNear(Vec3 contact);
  // Where the shot was when it first touched `hit` (or the ceiling's lower edge at `ceilingY`):
  // the physics steps until the touch was reported have carried it further on.
  Vec3 ContactPosition(const Ball& hit) const;
  Vec3 ContactPositionUnder(float ceilingY) const;

  void Awake() override;
  void OnTriggerEnter(SceneObject& other) override;

 private:
  void OnWall();
  void OnDragonBall(SceneObject& dragonBall);
  void OnBoardBall(Ball& hit);
  void OnCeiling(const SceneObject& ceiling);
  // The flight position moved back along the flight by `travel` (at most two physics steps),
  // mirrored at the wall line when that goes back across it.
  Vec3 MovedBack(float travel) const;
  float radius() const;
  bool PassThrough(Ball& hit);
  void SwallowByFan(const Ball& fan);
  Ball* ChooseLandingCell(const Ball& hit) const;
  void Land(Ball& hit, Ball& landing);
  void PowerBlastAtCeiling(Ball& cell);
  void Discard();
  // Reactions of one neighbour of the landing cell; false when it stops the matching.
  bool ReactNeighbour(Ball& neighbour, Ball& landing);
  void PowerBlast(Ball& landing);
  void SameColourBurst(Ball& sameColourBall, Ball& landing);
  void Paint(Ball& paintBall, Ball& landing);

  bool isFirstCollisionWithWall = false;
  BallSpriteType _type = BallSpriteType::b_0;
  Handle<SpriteRenderer> render;
};
