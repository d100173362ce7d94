#pragma once
// The best score of endless mode, kept in the save record.

namespace endless_best_score {

// The stored best; 0 while no save record is loaded.
int Stored();
// Stores `score` as the best when it beats the stored best and saves the record at once; true
// when it was a new best.
bool Record(int score);

}  // namespace endless_best_score
