#pragma once
// The monkey: a player that plays the whole game at random through the input a player gives.
// It taps random points and random visible widgets (mostly widgets), drags, aims and shoots
// (mostly where the shot planner would aim; half the classic levels in earnest), presses back,
// loses and regains focus, turns the window through the three screen shapes and double-taps; and
// every so often it walks home with back keys and taps on visible widgets (HomeProbe), which must
// always succeed. Its moves are lines of the game's input script, so the run can be played again
// with `--input`.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bot/home_probe.h"
#include "platform/base/math.h"

class MonkeyPlayer {
 public:
  // `resizes`: whether it may change the window's size (headless runs; a window is the player's).
  MonkeyPlayer(uint32_t seed, bool resizes);

  // The script lines of the moves that begin in `frame`, the frame about to run (often none).
  std::vector<std::string> Think(int64_t frame);
  // Why the game could not be left for home, once a probe failed.
  const std::optional<std::string>& softLock() const { return probe_.failure(); }
  void ForgetSoftLock() { probe_.ForgetFailure(); }

  struct Counts {
    int64_t taps = 0;
    int64_t shots = 0;
    int64_t drags = 0;
    int64_t backs = 0;
    int64_t focusLosses = 0;
    int64_t resizes = 0;
    int64_t homeProbes = 0;
  };
  const Counts& counts() const { return counts_; }

 private:
  enum class Move { kWidgetTap, kRandomTap, kDoubleTap, kDrag, kShot, kBack, kFocus, kResize };
  Move Choose();
  bool WaitsForTheBoard() const;
  void NewLevel(int64_t frame);
  void Make(Move move, int64_t frame, std::vector<std::string>& lines);
  void Shoot(int64_t frame, std::vector<std::string>& lines);
  Vec2 RandomPoint();
  Vec2 WidgetPoint();
  int Between(int low, int high);

  std::mt19937 random_;
  bool resizes_;
  HomeProbe probe_;
  int64_t nextMove_ = 0;
  int64_t nextProbe_ = 0;
  int64_t focusBack_ = -1;
  const void* lastBoard_ = nullptr;  // the play scene's board controller, to tell a new level
  bool earnest_ = false;
  int64_t levelStart_ = 0;
  Counts counts_;
};
