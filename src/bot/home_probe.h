#pragma once
// The soft-lock probe: from wherever the game is, a player must be able to reach home with a
// bounded number of back keys and taps on visible widgets. The probe tries exactly that: a back
// key, then a tap on the widget of the topmost cover (or of the screen) that most looks like a
// way out, one step every second and a bit; it fails after kSteps steps.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

class HomeProbe {
 public:
  static constexpr int kSteps = 30;
  static constexpr int kFramesPerStep = 80;

  void Start(int64_t frame);
  bool running() const { return running_; }
  // The next step's script line when one is due in `frame`; ends the probe once home is reached.
  std::optional<std::string> Step(int64_t frame, std::mt19937& random);
  // Why the last probe failed (where it was left), once it has.
  const std::optional<std::string>& failure() const { return failure_; }
  void ForgetFailure() { failure_.reset(); }
  int64_t reached() const { return reached_; }

 private:
  std::string NextMove(int64_t frame, std::mt19937& random);

  bool running_ = false;
  int steps_ = 0;
  int64_t nextFrame_ = 0;
  int64_t reached_ = 0;
  std::optional<std::string> failure_;
};

// True while the home screen stands with nothing over it and no scene change on the way.
bool AtHome();
