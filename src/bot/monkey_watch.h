#pragma once
// Everything the monkey checks after every frame, and the first failure it found: a soft lock
// (no way home, a flat or frozen screen), input through a cover, a record changed by no game
// move, an error in the log. The game's own mode `--monkey` runs it beside the monkey player,
// and `--check` beside an input script, so a failing run can be played again and shortened.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bot/cover_watch.h"
#include "bot/record_watch.h"
#include "bot/screen_watch.h"

class Engine;

class MonkeyWatch {
 public:
  enum class Invariant { kSoftLock = 1, kThroughCover = 2, kRecord = 3, kError = 4 };
  struct Failure {
    Invariant invariant;
    int64_t frame;
    std::string what;
  };
  static const char* Name(Invariant invariant);

  // Joins the engine's frame (presses at the pointer stage; headless: drawing the screen) and
  // the log; `draws`: whether the watch draws the frames itself (no window does).
  MonkeyWatch(Engine& engine, bool draws);
  ~MonkeyWatch();
  MonkeyWatch(const MonkeyWatch&) = delete;
  MonkeyWatch& operator=(const MonkeyWatch&) = delete;

  void AfterFrame(int64_t frame);
  // A failure found outside the watch (the monkey's walk home).
  void Fail(Invariant invariant, int64_t frame, std::string what);
  const std::optional<Failure>& failure() const { return failure_; }
  // Forgets the failure found (a run that plays on), and with it the checks' memory of the frames
  // before.
  void Forget();

  int64_t coversOpened() const { return covers_.opened(); }
  int64_t recordMoves() const { return record_.moves(); }
  int64_t wins() const { return record_.wins(); }
  int64_t sceneLoads() const { return sceneLoads_; }

 private:
  class Hook;
  friend class Hook;

  Hook* hook_ = nullptr;  // owned by the engine
  CoverWatch covers_;
  RecordWatch record_;
  ScreenWatch screen_;
  bool draws_;
  bool drewThisFrame_ = false;
  std::optional<std::string> errorLine_;
  std::optional<Failure> failure_;
  std::string lastScene_;
  int64_t sceneLoads_ = 0;
};
