#pragma once
// What a panel that freezes the game keeps while it is open: the time scale beneath it. Opening
// sets the scale to 0; closing gives back the scale it found, so a panel closed over another
// frozen one (a dialog over the pause popup) leaves the game frozen, and one closed over play
// resumes it.
class TimeFreeze {
 public:
  // Freezes the game; the scale found is kept only on the first call while frozen.
  void Freeze();
  // Gives back the scale found by Freeze (nothing when not frozen).
  void Release();
  // Someone resumed the game while this freeze holds: keep their scale for the release and
  // freeze again.
  void Hold();
  bool frozen() const { return frozen_; }
  float scaleBeneath() const { return beneath_; }

 private:
  bool frozen_ = false;
  float beneath_ = 1;
};
