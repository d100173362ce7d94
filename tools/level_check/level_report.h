#pragma once
// Sums up level runs per level and writes them out: raw runs as JSON (for tuning), a Markdown
// table and an SVG picture of the difficulty curve.

#include <string>
#include <vector>

#include "level_run.h"

struct LevelSummary {
  int level = 0;
  int mission = 0;
  int runs = 0;
  int wins = 0;
  int shotsGiven = 0;
  int timerGiven = 0;
  double medianShots = 0;    // shots fired in won runs
  double medianSeconds = 0;  // game seconds of won runs
  double meanStars = 0;      // over won runs
  double medianScore = 0;    // over won runs
  int maxScore = 0;
  double winRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
};

std::vector<LevelSummary> Summarise(const std::vector<LevelRun>& runs);

// Levels whose win rate is more than `maxDrop` below the median of the five levels before them.
std::vector<int> Spikes(const std::vector<LevelSummary>& levels, double maxDrop);

bool WriteRunsJson(const std::string& path, const std::vector<LevelRun>& runs);
bool WriteMarkdown(const std::string& path, const std::vector<LevelSummary>& levels, int seeds,
                   const std::string& howMade);
bool WriteSvg(const std::string& path, const std::vector<LevelSummary>& levels);
