#pragma once
// What follows the decision of a level: the win sequence (every ball left falls, the remaining
// shots fly out as bonus balls into the jars, then the won banner), the lose sequence (the lost
// banner) and the offer of extra shots. The level controller starts one of these once the level
// is decided; the routines run on the controller, so leaving the scene stops them.

#include "platform/core/routine.h"

class LevelControl;

class LevelEndSequences {
 public:
  static constexpr int kTimedBonusBalls = 8;  // the timed mission fires this many bonus balls

  void StartWinSequence(LevelControl& level);
  void StartLoseSequence(LevelControl& level);
  void OpenOutOfBallsOffer(LevelControl& level);

  int winSequenceStarts() const { return winSequenceStarts_; }
  int loseSequenceStarts() const { return loseSequenceStarts_; }
  int outOfBallsOffers() const { return outOfBallsOffers_; }
  int bonusBallsFired() const { return bonusBallsFired_; }

 private:
  Routine WinSequence(LevelControl& level);
  Routine FireBonusBalls(LevelControl& level);
  static Routine LoseSequence(LevelControl& level);
  void FireOneBonusBall(LevelControl& level);

  int winSequenceStarts_ = 0;
  int loseSequenceStarts_ = 0;
  int outOfBallsOffers_ = 0;
  int bonusBallsFired_ = 0;
};
