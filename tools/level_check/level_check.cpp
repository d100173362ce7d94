// hexpop_level_check: plays every shipped level with the pointer-input bot, headless, over
// several seeds, and reports how often it wins, with how many shots, stars and score.
//
//   hexpop_level_check [--seeds N] [--seed-offset K] [--levels A-B] [--shot-limit N]
//                      [--json FILE] [--markdown FILE] [--svg FILE] [--assets DIR]
//
// Seed s of a run is (s + K) * 7919, so runs with different offsets play different games.
//
// Exits 1 when a level of the range is never won or the curve has a spike (a level more than
// 25 points below the median win rate of the five levels before it).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "level_report.h"
#include "level_run.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "scenes/scenes.h"

namespace {
struct Options {
  int seeds = 10;
  int first = 1;
  int last = 1 << 30;
  int shotLimit = 400;
  int seedOffset = 0;
  std::string json, markdown, svg, assets;
};

const char kUsage[] =
    "usage: hexpop_level_check [--seeds N] [--seed-offset K] [--levels A-B] [--shot-limit N]\n"
    "                          [--json FILE]"
    " [--markdown FILE] [--svg FILE] [--assets DIR]\n";

bool ParseRange(const std::string& text, int& first, int& last) {
  const auto dash = text.find('-');
  try {
    first = std::stoi(text.substr(0, dash));
    last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
  } catch (...) {
    return false;
  }
  return first >= 1 && last >= first;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (!hasValue) return false;
    const std::string value = argv[++i];
    try {
      if (arg == "--seeds") o.seeds = std::stoi(value);
      else if (arg == "--shot-limit") o.shotLimit = std::stoi(value);
      else if (arg == "--seed-offset") o.seedOffset = std::stoi(value);
      else if (arg == "--levels") { if (!ParseRange(value, o.first, o.last)) return false; }
      else if (arg == "--json") o.json = value;
      else if (arg == "--markdown") o.markdown = value;
      else if (arg == "--svg") o.svg = value;
      else if (arg == "--assets") o.assets = value;
      else return false;
    } catch (...) {
      return false;
    }
  }
  return o.seeds >= 1 && o.shotLimit >= 1 && o.seedOffset >= 0;
}

const char kHowMade[] =
    "Every level was played by the game's own pointer-input bot (`--bot`), headless at 60 frames a "
    "second, once per seed; a seed changes the colours of the shot balls and of the board's colour "
    "shuffle. The bot presses, drags and releases like a player, aiming along the real path with at "
    "most one wall bounce, and swaps when the next ball has the better shot. Shots, timers and score "
    "targets were set from a first run with unlimited shots (the shots that a target share of seeds "
    "needed), then checked by this run. Made by `hexpop_level_check` (tools/level_check) with "
    "`tools/level_design/make_levels.py`.";
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  debug::SetLogQuiet(true);
  EngineConfig config;
  config.headless = true;
  config.assetDir = options.assets;
  config.dataDir = (std::filesystem::temp_directory_path() / "hexpop-level-check").string();
  std::filesystem::remove_all(config.dataDir);
  Engine engine(config);
  scenes::RegisterAll();
  PlayLevel(engine, 1, 1, 1);  // loads the level table
  std::vector<LevelRun> runs;
  for (const int level : ShippedLevels()) {
    if (level < options.first || level > options.last) continue;
    for (int s = 1; s <= options.seeds; ++s) {
      runs.push_back(PlayLevel(engine, level, static_cast<uint32_t>((s + options.seedOffset) * 7919), options.shotLimit));
    }
  }
  const auto levels = Summarise(runs);
  int status = 0;
  for (const LevelSummary& s : levels) {
    std::printf("level %2d  mission %d  wins %2d/%-2d  shots %5.1f  seconds %5.0f  stars %.2f  score %6.0f\n",
                s.level, s.mission, s.wins, s.runs, s.medianShots, s.medianSeconds, s.meanStars, s.medianScore);
    if (s.wins == 0) status = 1;
  }
  for (const int spike : Spikes(levels, 0.25)) {
    std::printf("spike: level %d\n", spike);
    status = 1;
  }
  if (!options.json.empty() && !WriteRunsJson(options.json, runs)) status = 1;
  if (!options.markdown.empty() && !WriteMarkdown(options.markdown, levels, options.seeds, kHowMade)) status = 1;
  if (!options.svg.empty() && !WriteSvg(options.svg, levels)) status = 1;
  std::filesystem::remove_all(config.dataDir);
  return status;
}
