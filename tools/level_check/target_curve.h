#pragma once
// The difficulty curve the levels are tuned to (written by tools/level_design/make_levels.py into
// tools/level_design/curve.json), and the check of measured figures against it.

#include <map>
#include <optional>
#include <string>
#include <vector>

struct LevelSummary;

struct LevelTarget {
  double casualWinRate = 0;
  double casualStars = 0;      // mean over won games
  double givenOverExpert = 0;  // shots or seconds given over the expert's median used
};

struct TargetCurve {
  double tolerance = 0.15;   // how far the casual win rate may be off its target
  double expertFloor = 0.8;  // the least win rate of the expert on any level
  std::map<int, LevelTarget> levels;
  std::vector<std::string> about;  // the curve in words, with its reasons
  const LevelTarget* at(int level) const;
};

// The curve of a curve file; nothing (and a log line) if it cannot be read.
std::optional<TargetCurve> ReadTargetCurve(const std::string& path);

// The levels that miss the curve, one line each saying how: the casual win rate more than the
// tolerance off its target, the expert under its floor, or a level the curve does not name.
std::vector<std::string> CurveMisses(const std::vector<LevelSummary>& levels,
                                     const TargetCurve& curve);
