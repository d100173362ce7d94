#pragma once
// A small play scene for board tests and benchmarks: camera, catalogue, sound manager, level
// controller, board controller with its board, ceiling, walls, shooter and next-ball display,
// and templates whose copies are counted by name.

#include <map>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/core/template.h"

class SceneObject;

class BoardScene {
 public:
  // Builds the scene and the board from level rows (row 0 first), as the level's start does.
  void Build(const std::vector<std::string>& rows, int mission, int shots);
  int Made(const std::string& templateName) const;

  static constexpr float kShooterY = -4.0f;
  static constexpr float kShotRadius = 0.2f;
  static constexpr float kMinBoardY = 4.2f;
  static constexpr int kMaxScore = 1000000;
  static constexpr int kTimerSeconds = 30;

  std::map<std::string, int> made;
  Handle<SceneObject> board;
  Handle<SceneObject> shooter;
  Handle<SceneObject> nextBall;

 private:
  Template Counted(const std::string& name, Template::Builder build);
  void BuildCatalogue();
  void BuildSoundManager();
  void BuildWalls();
  void BuildControllers();
  void PublishLevel(const std::vector<std::string>& rows, int mission, int shots);
  Template BallTemplate();
  Template ShotTemplate();
};
