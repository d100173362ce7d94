#pragma once
// One cell of the hexagonal board. Every cell exists for the whole level; it is empty (kind b_0)
// or holds a ball, and filling, emptying or changing it is done by changing its kind.

#include <vector>

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class CircleCollider;
class SceneObject;
class SpriteRenderer;

class Ball : public Component {
 public:
  bool isActivatedSpecialEffect = false;
  Template bombPrefap;
  Template electricPrefap;
  Template iceClearEffectPrefap;
  Template scoreEffectNumberPrefap;
  Template dragonPrefap;
  Template fourStarPrefaps;
  Template ballClearEffect;
  Template ballDropEffectPrefap;
  bool isNoDrop = false;
  static Handle<Ball> instance;  // the most recently created cell
  static constexpr float ballRadius = 0.25f;
  int x = 0;
  int y = 0;
  Handle<SceneObject> sprite;  // child object showing the kind's picture
  Handle<SpriteRenderer> render;
  Handle<CircleCollider> c_collider;
  Template targetFourStarPrefap;
  Template targetDragonPrefap;
  Template targetEggBallPrefap;
  std::vector<Handle<Ball>> satelliteBalls;
  bool isEmpty = true;

  BallSpriteType type() const { return _type; }
  void type(BallSpriteType kind);
  // Brings the looks, the collider and the board's lists in line with the kind.
  void Init();

  // Rebuilds the neighbour list from the board.
  void GetSatelliteBalls();
  // Gathers the connected group of this ball's kind into the board's matching list.
  void CheckMatch();
  // Lists every non-empty ball reachable from this one as attached to the top.
  void AddToNoDropList();
  // Empties the cell after `time` seconds; with `haveEffect` it scores and bursts.
  void Clear(float time, bool haveEffect);
  // Lets the ball fall off the board and empties the cell.
  void Drop();
  // Nudges the picture away from `other`.
  void Vibrate(const Ball& other);
  // Sets this ball's own special effect off.
  void ActiveSpecialEffect();
  static bool CheckIsSatelliteWithBall(const Ball& ball1, const Ball& ball2);
  // One wiggle of a bird.
  void BirdEffect();

  // This top-row cell still shows the star of the "Clear All Top!" mission.
  bool hasStarMarker() const { return haveFourStar; }

  // The cell's centre on the board (its parent); the board is neither rotated nor scaled.
  Vec3 boardPosition() const;
  Vec3 worldPosition() const;

  void Awake() override;
  void Start() override;

 private:
  Routine ClearRoutine(float time, bool haveEffect);
  Routine VibrateRoutine(Vec3 away);
  Routine FanRotation();
  Routine BirdAnimation();
  Routine BirdWiggle();
  Routine WigglePhase(float scaleFrom, float scaleTo, float angleFrom, float angleTo);
  void StartBirdLooks();
  void ScoreClear();
  void UncoverNeighbours();

  // A scoring clear or a drop is under way: the ball has been paid for and pays nothing more.
  bool isPaidFor = false;
  bool haveFourStar = false;
  Handle<SceneObject> fourStar;  // the top-row marker shown on this cell
  Handle<SceneObject> dragon;
  BallSpriteType _type = BallSpriteType::b_0;
  RepeatingCallId birdWiggleCall;
};
