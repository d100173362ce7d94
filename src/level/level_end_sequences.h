#pragma once
// What follows the decision of a level: the win sequence, the lose sequence and the offer of extra
// shots. The level controller calls one of these once the level is decided. For now each only
// records that it was started; the sequences themselves come with the result screens.

class LevelEndSequences {
 public:
  void StartWinSequence();
  void StartLoseSequence();
  void OpenOutOfBallsOffer();

  int winSequenceStarts() const { return winSequenceStarts_; }
  int loseSequenceStarts() const { return loseSequenceStarts_; }
  int outOfBallsOffers() const { return outOfBallsOffers_; }

 private:
  int winSequenceStarts_ = 0;
  int loseSequenceStarts_ = 0;
  int outOfBallsOffers_ = 0;
};
