#pragma once
// Stand-in level controller: only the counters the board reads and writes, until the full level
// rules replace this file. It keeps the level's score, shots left and mission counter, and
// records the first decision of the level.

#include "platform/component.h"
#include "platform/handle.h"

class SceneObject;

class LevelControl : public Component {
 public:
  static LevelControl* instance;

  bool isBoughtBall = false;
  Handle<SceneObject> bChangeBall;  // the swap button; the shots label sits on it
  Handle<SceneObject> tNumBall;     // the shots-left label
  int missionId = 0;

  int numBall() const { return _numBall; }
  void numBall(int value) { _numBall = value; }
  int score() const { return _score; }
  void score(int value) { _score = value; }
  int targetValue() const { return _targetValue; }
  void targetValue(int value) { _targetValue = value; }

  // The first of these decides the level; later calls are ignored.
  void Win();
  void Lose();

  // How the level was decided (stand-in only): counts of accepted calls.
  int winCount = 0;
  int loseCount = 0;

  // Sets the level up before the board controller does.
  int executionOrder() const override { return -100; }
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _haveWinner = false;
  int _numBall = 0;
  int _score = 0;
  int _targetValue = 0;
};
