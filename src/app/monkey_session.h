#pragma once
// A run of the monkey (`--monkey SEED`) or of its checks alone (`--check`, replaying an input
// script): the monkey's moves join the run's input script before each frame, the watch checks
// after it, and the first failure stops the run. A failed monkey run writes the input it played
// as an input script, shortens it by playing it again (each time in a fresh process and data
// folder, with `--check`) and prints it with the command that replays it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "bot/monkey_player.h"
#include "bot/monkey_watch.h"

class Engine;
class InputScript;

class MonkeySession {
 public:
  // Exit codes: 10 + the number of the check that failed.
  static constexpr int kFailureCodeBase = 10;

  MonkeySession(Engine& engine, const CommandLine& options);

  void BeforeFrame(int64_t frame, InputScript& script);
  // False once a check failed: the run then stops. A game that quit starts again from the
  // loading screen with the stored record, as a player starts it again.
  bool AfterFrame(int64_t frame);
  // Notes the run's figures in the result line and reports a failure; the run's exit code (0
  // when nothing failed).
  int Finish();

 private:
  std::string WriteScript(const std::vector<std::string>& lines, const std::string& name) const;
  bool ReplayFails(const std::vector<std::string>& lines, int64_t frames,
                   const MonkeyWatch::Failure& failure) const;
  void NoteFigures() const;
  void Report(const MonkeyWatch::Failure& failure) const;
  void Shorten(const MonkeyWatch::Failure& failure);
  void StartAgain();

  Engine& engine_;
  CommandLine options_;
  std::optional<MonkeyPlayer> player_;
  MonkeyWatch watch_;
  std::vector<std::string> played_;
  std::optional<MonkeyWatch::Failure> first_;  // the first failure of a run that plays on
  int64_t failures_ = 0;
  int64_t restarts_ = 0;
};

// A fresh data folder for a monkey run that names none (a monkey never plays on a player's saves).
std::string FreshDataFolder();
