#pragma once
// The level's rules as the balls and effects see them: the mission, the score, the shots left and
// the mission's counter, with the score bar's stars and the counter's icon they fly to. The level
// controller holds them; its setters update the labels and run the rules.

#include <array>

#include "platform/base/handle.h"

class Image;
class SceneObject;

class LevelRules {
 public:
  // Mission ids of the level file; 3 marks endless mode throughout the game.
  static constexpr int kMissionClearTop = 1;
  static constexpr int kMissionRescueBirds = 2;
  static constexpr int kMissionEndless = 3;
  static constexpr int kMissionRescueDragon = 4;
  static constexpr int kMissionTimeAttack = 5;

  // The play scene's level, or nullptr when no level is up.
  static LevelRules* current();

  int missionId = 0;
  std::array<Handle<SceneObject>, 3> scoreStar;
  Handle<Image> targetImage;

  virtual int score() const = 0;
  virtual void score(int value) = 0;
  virtual int numBall() const = 0;
  virtual int targetValue() const = 0;
  virtual void targetValue(int value) = 0;

 protected:
  ~LevelRules() = default;
};
