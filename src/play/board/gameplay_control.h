#pragma once
// The board controller of the play scene: builds the hexagonal board, runs aiming and shooting,
// resolves matches, drops cut-off balls, checks the board-based ends of a level and moves the
// board. The balls and effects see its grid through BoardGrid; the rest reach it through
// `instance`.

#include <string>
#include <vector>

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/template.h"
#include "play/board/board_grid.h"

class Ball;
class BulletBall;
class DirectDot;
class Image;
class NextBulletBall;
class SceneObject;
class Sprite;

class GameplayControl : public Component, public BoardGrid {
 public:
  // Scene-set fields and templates.
  int maxLine = 50;
  int EndlessModeUpdateBoardCount = 0;
  std::vector<const Sprite*> backgrounds;
  Handle<Image> iBackground;
  bool canShot = true;
  bool isCheckingDrop = false;
  static GameplayControl* instance;
  Handle<SceneObject> minBoardPos;
  Handle<SceneObject> minJarPos;
  Handle<SceneObject> jarGroup;
  Template ballPrefap;
  Template endlessDragonPrefap;
  Handle<SceneObject> lastPosEndlessMode;
  Handle<SceneObject> changeBallButton;
  Handle<NextBulletBall> nextBulletBallscr;
  Template bulletBallPrefap;
  Template moveBulletBallEffectPrefap;
  Handle<Image> powerBar;
  Handle<SceneObject> bulletBall;
  Handle<SceneObject> nextBulletBall;
  Vec3 bulletBallPos;
  Vec3 nextBulletBallPos;
  Template directDotPrefap;
  std::vector<Handle<DirectDot>> directDotList;
  float maxYPos = 0.75f;
  float minBoardYPos = 4.2f;
  float currentBoardY = 0;
  bool isMovingBoard = false;
  bool isPressed = false;

  int power() const override { return _power; }
  void power(int value) override;

  // Board building and questions about the board.
  void CreateTable(const std::vector<std::u16string>& listLines);
  int GetMaxY() const override;
  Ball* GetMaxYBall() const;
  bool CheckHaveColorInBoard(BallSpriteType kind) const override;
  Ball* CellAt(int row, int column) const override;
  // Moves the board object (and with it every cell).
  void PlaceBoard(Vec3 position);
  // Appends one row of empty cells under the last row.
  void AddBottomRow();

  // A new screen shape: sizes the camera again and reads the scene's markers again (the scene
  // has moved them); a shot ball still in hand moves with the shooter, the board settles anew.
  void OnScreenResized();

  // Shooting.
  void CreateNewBulletBall();
  void ChangeBallClick();
  // The shot ball sits in the shooter, ready to be fired: not flying, not still sliding in.
  bool ShotBallInHand() const;

  // Settling after a shot.
  void MoveBoard();
  // A fired shot is still flying, or what its landing set off (the match resolution, the drop
  // check) has not run yet.
  bool ShotUnsettled() const;
  // A win/lose check has started and not decided yet.
  bool WinLoseCheckPending() const { return pendingWinLoseChecks_ > 0; }
  // Endless mode: one frame of the creeping board, and a new dragon.
  void MoveBoardEndlessMode();
  void CreateEndlessDragon();

  // Runs after the level controller has set the level up.
  int executionOrder() const override { return 0; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Aim geometry.
  static constexpr float kAimBandBottom = -1.6f;
  static constexpr int kDotCount = 16;
  static constexpr float kDotHitDistance = 0.4f;
  static constexpr float kShotSpeed = 15.0f;

 private:
  // Building.
  void SizeCamera();
  void CreateDirectDots();
  void ChooseBackground();
  void PlaceSceneParts();
  Ball& CreateCell(int row, int column, Vec3 worldPosition);
  BallSpriteType KindOfCell(const std::vector<std::u16string>& listLines, int row, int column);
  // Frame step.
  void AimAndShoot();
  void Aim(Vec3 pointer);
  void HideDots();
  void Shoot(Vec3 pointer);
  bool ReadyToShoot() const;
  static bool CountDown(float& timer);
  void ResolveMatches();
  // Routines.
  Routine CreateNewShotBall();
  Routine ChangeBulletBallToPower();
  Routine CheckDropBall();
  Routine CheckWinLose();
  Routine MoveBoardRoutine();
  void RecolourShotBall();
  void RecolourNextBall();
  void StartBallChange(Vec3 at, SceneObject& from, SceneObject& to);
  // Endless mode.
  float EndlessScrollStep() const;
  bool PassedLossLine(const Ball& deepest) const;
  void RecycleBottomRow();

  int _power = 0;
  // Shots fired and not yet landed; each handle empties when its shot is destroyed.
  std::vector<Handle<BulletBall>> firedShots_;
  int pendingWinLoseChecks_ = 0;
  bool scrollReferenceSet_ = false;  // currentBoardY holds the height of the last recycle
};
