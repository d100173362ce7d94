#pragma once
// The board controller of the play scene: builds the hexagonal board, runs aiming and shooting,
// resolves matches, drops cut-off balls, checks the board-based ends of a level and moves the
// board. Other parts reach the board through `instance`.

#include <string>
#include <vector>

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class Ball;
class BulletBall;
class DirectDot;
class Image;
class NextBulletBall;
class SceneObject;
class Sprite;

class GameplayControl : public Component {
 public:
  // Scene-set fields and templates.
  bool isTestDrop = false;
  // Columns of an even row; odd rows have one cell fewer.
  static constexpr int kColumns = 11;
  int maxLine = 50;
  int EndlessModeUpdateBoardCount = 0;
  std::vector<const Sprite*> backgrounds;
  Handle<Image> iBackground;
  bool endGame = false;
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
  // listAllBalls[row][column]; odd rows hold an empty handle at column 10.
  std::vector<std::vector<Handle<Ball>>> listAllBalls;
  std::vector<Handle<Ball>> listEnabledBalls;
  std::vector<Handle<Ball>> listMatchingBalls;
  std::vector<Handle<Ball>> listNoDropBalls;
  Handle<BulletBall> currentBulletBall;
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
  float clearAllMatchedTimer = 0;
  float moveBoardTimer = 0;
  Handle<SceneObject> Board;
  float maxYPos = 0.75f;
  float minBoardYPos = 4.2f;
  float currentBoardY = 0;
  bool isMovingBoard = false;
  bool isPressed = false;
  int combo = 0;

  int power() const { return _power; }
  void power(int value);

  // Board building and questions about the board.
  void CreateTable(const std::vector<std::u16string>& listLines);
  int GetMaxY() const;
  Ball* GetMaxYBall() const;
  bool CheckHaveColorInBoard(BallSpriteType kind) const;
  // The cell at (row, column), or nullptr outside the board or where a row has no cell.
  Ball* CellAt(int row, int column) const;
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

  // Board lists keep each ball once.
  static bool Contains(const std::vector<Handle<Ball>>& list, const Ball* ball);
  static void Remove(std::vector<Handle<Ball>>& list, const Ball* ball);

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
  // Where the shot's centre meets a side wall and bounces; the aim dots mirror there too, so
  // they lie on the path the shot takes and never beyond the wall.
  static constexpr float kWallLine = 2.7852f;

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
