#pragma once
// What a panel that freezes the game keeps while it is open: the time scale beneath it. Opening
// sets the scale to 0; closing gives back the scale it found, so a panel closed over another
// frozen one (a dialog over the pause popup) leaves the game frozen, and one closed over play
// resumes it. Freezes open at once count as one: the game stays frozen until the last of them
// closes, in whatever order they close, and then gets the scale found by the first.
class TimeFreeze {
 public:
  TimeFreeze() = default;
  // A copy starts open, holding nothing.
  TimeFreeze(const TimeFreeze&) {}
  TimeFreeze& operator=(const TimeFreeze&) { return *this; }
  // A freeze that goes while it holds (its panel destroyed with its scene) stops counting; the
  // time scale is left to the next scene.
  ~TimeFreeze();

  // Freezes the game; the scale found is kept only on the first call while frozen.
  void Freeze();
  // Gives back the scale found by Freeze (nothing when not frozen).
  void Release();
  // Someone resumed the game while this freeze holds: keep their scale for the release and
  // freeze again.
  void Hold();
  bool frozen() const { return frozen_; }
  float scaleBeneath() const { return outside_; }

 private:
  static inline int holding_ = 0;    // freezes open now
  static inline float outside_ = 1;  // the scale beneath all of them
  bool frozen_ = false;
};
