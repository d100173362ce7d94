#pragma once
// Sums up level runs per level and player model and writes them out: raw runs as JSON (for
// tuning, and read back to report runs played elsewhere), a Markdown table and an SVG picture of
// the difficulty curve beside its target.

#include <optional>
#include <string>
#include <vector>

#include "level_run.h"
#include "target_curve.h"

// One player model's games on one level.
struct PlayerFigures {
  int runs = 0;
  int wins = 0;
  double medianShots = 0;    // shots fired in won runs
  double medianSeconds = 0;  // game seconds of won runs
  double meanStars = 0;      // over won runs
  double medianScore = 0;    // over won runs
  double winRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
};

struct LevelSummary {
  int level = 0;
  int mission = 0;
  int shotsGiven = 0;
  int timerGiven = 0;
  int maxScore = 0;
  PlayerFigures expert;
  PlayerFigures casual;
  bool onTheClock() const;
  // The shots (or seconds) given over what the expert used in its won games; 0 if it won none.
  double givenOverExpert() const;
};

std::vector<LevelSummary> Summarise(const std::vector<LevelRun>& runs);

bool WriteRunsJson(const std::string& path, const std::vector<LevelRun>& runs);
// Adds the runs of a file written by WriteRunsJson; false (and a log line) if it cannot be read.
bool ReadRunsJson(const std::string& path, std::vector<LevelRun>& runs);

struct ReportText {
  std::string howMade;  // how the games were played and the levels tuned
  std::string seeds;    // which seeds the figures come from
};
bool WriteMarkdown(const std::string& path, const std::vector<LevelSummary>& levels,
                   const ReportText& text, const std::optional<TargetCurve>& curve);
bool WriteSvg(const std::string& path, const std::vector<LevelSummary>& levels,
              const std::optional<TargetCurve>& curve);
