// hexpop_level_check: plays every shipped level with the pointer-input bot, headless, over
// several seeds and as both player models (expert and casual), and reports how often each wins,
// with how many shots, stars and score, against the difficulty curve the levels are tuned to.
//
//   hexpop_level_check [--seeds N] [--seed-offset K] [--levels A-B] [--shot-limit N]
//                      [--players expert,casual] [--curve FILE] [--runs FILE]...
//                      [--json FILE] [--markdown FILE] [--svg FILE] [--assets DIR]
//                      [--seeds-text TEXT]
//
// Seed s of a run is (s + K) * 7919, so runs with different offsets play different games.
// `--runs` reports the runs of files written by `--json` (say, by several checks of level
// ranges run side by side) instead of playing; `--seeds-text` then says in the report which seeds
// they played.
//
// Exits 1 when a level of the range is never won, or, with a curve, when a level's casual win
// rate is off its target by more than the curve's tolerance or the expert wins it too rarely.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bot/player_model.h"
#include "level_report.h"
#include "level_run.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "scenes/scenes.h"
#include "target_curve.h"

namespace {
struct Options {
  int seeds = 10;
  int first = 1;
  int last = 1 << 30;
  int shotLimit = 400;
  int seedOffset = 0;
  std::vector<std::string> players{"expert", "casual"};
  std::vector<std::string> runFiles;
  std::string curve, json, markdown, svg, assets;
  std::string seedsText;  // which seeds the figures come from, for the report
};

const char kUsage[] =
    "usage: hexpop_level_check [--seeds N] [--seed-offset K] [--levels A-B] [--shot-limit N]\n"
    "                          [--players expert,casual] [--curve FILE] [--runs FILE]...\n"
    "                          [--json FILE] [--markdown FILE] [--svg FILE] [--assets DIR]\n"
    "                          [--seeds-text TEXT]\n";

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

bool ParsePlayers(const std::string& text, std::vector<std::string>& players) {
  players.clear();
  std::istringstream list(text);
  for (std::string name; std::getline(list, name, ',');) {
    if (!PlayerModel::Named(name, 0)) return false;
    players.push_back(name);
  }
  return !players.empty();
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (!hasValue) return false;
    const std::string value = argv[++i];
    try {
      if (arg == "--seeds")
        o.seeds = std::stoi(value);
      else if (arg == "--shot-limit")
        o.shotLimit = std::stoi(value);
      else if (arg == "--seed-offset")
        o.seedOffset = std::stoi(value);
      else if (arg == "--levels") {
        if (!ParseRange(value, o.first, o.last)) return false;
      } else if (arg == "--players") {
        if (!ParsePlayers(value, o.players)) return false;
      } else if (arg == "--runs")
        o.runFiles.push_back(value);
      else if (arg == "--curve")
        o.curve = value;
      else if (arg == "--seeds-text")
        o.seedsText = value;
      else if (arg == "--json")
        o.json = value;
      else if (arg == "--markdown")
        o.markdown = value;
      else if (arg == "--svg")
        o.svg = value;
      else if (arg == "--assets")
        o.assets = value;
      else
        return false;
    } catch (...) {
      return false;
    }
  }
  return o.seeds >= 1 && o.shotLimit >= 1 && o.seedOffset >= 0;
}

const char kHowMade[] =
    "Every level was played by the game's own pointer-input bot (`--bot`), headless at 60 frames a "
    "second, once per seed and player model; a seed changes the colours of the shot balls, the "
    "board's "
    "colour shuffle and the casual player's hand. Both players press, drag and release like a "
    "person "
    "and see the real path with at most one wall bounce. The expert (`--player expert`) takes the "
    "best "
    "shot dead on and swaps whenever the next ball has the clearly better shot. The casual player "
    "(`--player casual`) aims with a spread of 1 degree on a straight shot (the aim dots show the "
    "line) "
    "and 2 degrees off a wall, takes the second best shot one time in ten and the third best one "
    "time "
    "in twenty, and looks at the next ball every other turn, swapping only for a much better shot. "
    "Win rates count every game; shots, stars and scores count the "
    "won ones. Made by `hexpop_level_check` (tools/level_check) with "
    "`tools/level_design/make_levels.py` "
    "and `tools/level_design/tune_levels.sh`.";

std::vector<LevelRun> PlayRuns(const Options& options) {
  debug::SetLogQuiet(true);
  EngineConfig config;
  config.headless = true;
  config.assetDir = options.assets;
  config.dataDir = (std::filesystem::temp_directory_path() /
                    ("hexpop-level-check-" + std::to_string(::getpid())))
                       .string();
  std::filesystem::remove_all(config.dataDir);
  Engine engine(config);
  scenes::RegisterAll();
  PlayLevel(engine, 1, 1, 1, "expert");  // loads the level table
  std::vector<LevelRun> runs;
  for (const int level : ShippedLevels()) {
    if (level < options.first || level > options.last) continue;
    for (const std::string& player : options.players) {
      for (int s = 1; s <= options.seeds; ++s) {
        const auto seed = static_cast<uint32_t>((s + options.seedOffset) * 7919);
        runs.push_back(PlayLevel(engine, level, seed, options.shotLimit, player));
      }
    }
  }
  std::filesystem::remove_all(config.dataDir);
  return runs;
}

std::string SeedsText(const Options& options) {
  if (!options.seedsText.empty()) return "Seeds: " + options.seedsText + ".";
  if (!options.runFiles.empty()) return "";
  const int firstSeed = options.seedOffset + 1;
  return "These figures: " + std::to_string(options.seeds) +
         " games per level and player, seeds s × 7919 for s = " + std::to_string(firstSeed) +
         " to " + std::to_string(firstSeed + options.seeds - 1) + ".";
}
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::optional<TargetCurve> curve;
  if (!options.curve.empty() && !(curve = ReadTargetCurve(options.curve))) return 2;
  std::vector<LevelRun> runs;
  for (const std::string& file : options.runFiles) {
    if (!ReadRunsJson(file, runs)) return 2;
  }
  if (options.runFiles.empty()) runs = PlayRuns(options);
  const auto levels = Summarise(runs);
  int status = 0;
  for (const LevelSummary& s : levels) {
    std::printf(
        "level %2d  mission %d  expert %3d/%-3d  casual %3d/%-3d  shots %5.1f/%5.1f  stars "
        "%.2f/%.2f\n",
        s.level, s.mission, s.expert.wins, s.expert.runs, s.casual.wins, s.casual.runs,
        s.expert.medianShots, s.casual.medianShots, s.expert.meanStars, s.casual.meanStars);
    if (s.expert.wins + s.casual.wins == 0) {
      std::printf("never won: level %d\n", s.level);
      status = 1;
    }
  }
  if (curve) {
    for (const std::string& miss : CurveMisses(levels, *curve)) {
      std::printf("off the curve: %s\n", miss.c_str());
      status = 1;
    }
  }
  if (!options.json.empty() && !WriteRunsJson(options.json, runs)) status = 1;
  const ReportText text{kHowMade, SeedsText(options)};
  if (!options.markdown.empty() && !WriteMarkdown(options.markdown, levels, text, curve))
    status = 1;
  if (!options.svg.empty() && !WriteSvg(options.svg, levels, curve)) status = 1;
  return status;
}
