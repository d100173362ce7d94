/*
 * Counts how often each follow-up to a level's decision was started.
 */
#include "level/level_end_sequences.h"

void LevelEndSequences::StartWinSequence() {
  ++winSequenceStarts_;
}

void LevelEndSequences::StartLoseSequence() {
  ++loseSequenceStarts_;
}

void LevelEndSequences::OpenOutOfBallsOffer() {
  ++outOfBallsOffers_;
}
