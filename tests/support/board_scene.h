#pragma once
// A small play scene for the board tests: camera, catalogue, sound manager, level controller,
// board controller with its board, ceiling, walls, shooter and next-ball display, and templates
// whose copies are counted by name.

#include <map>
#include <string>
#include <vector>

#include "audio/audio_clip_type.h"
#include "game_data/ball_kind.h"
#include "platform/base/math.h"
#include "platform/core/template.h"
#include "support/ball_kind_printer.h"
#include "support/board_scene_builder.h"
#include "support/engine_fixture.h"

class Ball;
class BulletBall;
class GameplayControl;
class LevelControl;
class SceneObject;

class BoardTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene and the board from level rows (row 0 first), as the level's start does.
  void BuildLevel(const std::vector<std::string>& rows, int mission = 2, int shots = 10);
  // Steps until the shot ball is in hand, at rest, the board stands still and no check is pending.
  void WaitUntilReady(int maxFrames = 600);

  GameplayControl& gc() const;
  LevelControl& lc() const;
  Ball& Cell(int row, int column) const;
  BallSpriteType Kind(int row, int column) const;
  BulletBall* Shot() const;
  // Gives every cell of a row its kind as the level file would write it ("0" empty).
  void SetRow(int row, const std::string& kinds);

  // Pointer input at world points, converted to screen pixels through the camera.
  void PressAt(Vec3 world);
  void MoveTo(Vec3 world);
  void ReleaseAt(Vec3 world);
  // Presses, holds for a frame and releases at a world point; steps one more frame.
  void ShootAt(Vec3 world);
  // Shoots along the straight line from the shot ball to `target`, releasing at y = 0.
  void ShootToward(Vec3 target);
  // Steps until the shot in flight is gone (settled, lost or swallowed).
  void WaitForLanding(int maxFrames = 300);

  // How many times the sound was asked for, and copies made of a template.
  int Sounds(AudioClipType clip) const;
  int Made(const std::string& templateName) const;
  // Shots point straight at a cell's world position from the shooter.
  Vec3 CellWorld(int row, int column) const;

  static constexpr float kShooterY = BoardScene::kShooterY;
  static constexpr float kShotRadius = BoardScene::kShotRadius;
  static constexpr float kMinBoardY = BoardScene::kMinBoardY;

  Handle<SceneObject> board;
  Handle<SceneObject> shooter;
  Handle<SceneObject> nextBall;

 private:
  BoardScene scene_;
};
