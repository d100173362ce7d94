/*
 * Reduces a flat list of played games to figures per level and renders them. Summarise groups the
 * runs by level and player, and Figures condenses each group; the Markdown and SVG writers work
 * from these summaries, with an optional target curve that adds goals to compare against. The JSON
 * functions handle the raw runs instead, so a file read back can go through Summarise like fresh
 * games. Each writer builds its whole text in memory and passes it to WriteText, whose result
 * reports whether the file was written.
 */
#include "level_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/log.h"

namespace {
// The mission whose budget is seconds instead of balls. level_run.cpp has its own constant of this
// name, and the two must agree, as that one decides whether timerGiven or shotsGiven is filled.
constexpr int kMissionOnTheClock = 5;

// Takes a copy, so sorting does not disturb the caller's list. An even count averages the two
// middle values: 12, 20, 15, 30 gives 17.5. An empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

const char* MissionName(int mission) {
  switch (mission) {
    case 1:
      return "clear the top";
    case 2:
      return "rescue birds";
    case 4:
      return "rescue dragons";
    case 5:
      return "time attack";
    default:
      return "?";
  }
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing first flushes the buffer, so a write error that appears only then, such as a full
  // disk, is seen by the test below. A file that could not be opened also ends as false.
  out.close();
  return static_cast<bool>(out);
}

std::string Fixed(double value, int decimals) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(decimals);
  s << value;
  return s.str();
}

std::string Percent(double rate) {
  return std::to_string(static_cast<int>(std::lround(rate * 100)));
}

// Lost games count in runs, and so in the win rate, but are left out of the medians and the star
// mean. With no win these figures stay 0, which then means "no data" rather than a result.
PlayerFigures Figures(const std::vector<const LevelRun*>& runs) {
  PlayerFigures f{.runs = static_cast<int>(runs.size())};
  std::vector<double> shots, seconds, scores;
  double stars = 0;
  for (const LevelRun* run : runs) {
    if (!run->won) continue;
    ++f.wins;
    shots.push_back(run->shotsFired);
    seconds.push_back(run->seconds);
    scores.push_back(run->score);
    stars += run->stars;
  }
  f.medianShots = Median(shots);
  f.medianSeconds = Median(seconds);
  f.medianScore = Median(scores);
  f.meanStars = f.wins ? stars / f.wins : 0;
  return f;
}

// Means of one figure over the levels of each band of ten (1-10, 11-20, ...).
template <class Figure>
std::vector<double> BandMeans(const std::vector<LevelSummary>& levels, Figure figure) {
  std::map<int, std::pair<double, int>> bands;
  for (const LevelSummary& s : levels) {
    // Level 10 falls in band 0 and level 11 in band 1. A new entry starts as zero sum and zero
    // count, and the reference updates it in place. Each level weighs the same, however many games
    // were played on it.
    auto& [sum, count] = bands[(s.level - 1) / 10];
    sum += figure(s);
    ++count;
  }
  std::vector<double> means;
  for (const auto& [band, total] : bands) means.push_back(total.first / total.second);
  return means;
}

std::string BandTable(const std::vector<LevelSummary>& levels, const TargetCurve* curve) {
  // Null when there is no curve or the curve has no entry for the level; the target means below
  // then count that level as 0.
  const auto target = [curve](const LevelSummary& s) {
    return curve && curve->at(s.level) ? curve->at(s.level) : nullptr;
  };
  const auto casualRate =
      BandMeans(levels, [](const LevelSummary& s) { return s.casual.winRate(); });
  const auto expertRate =
      BandMeans(levels, [](const LevelSummary& s) { return s.expert.winRate(); });
  const auto stars = BandMeans(levels, [](const LevelSummary& s) { return s.casual.meanStars; });
  const auto ratio = BandMeans(levels, [](const LevelSummary& s) { return s.givenOverExpert(); });
  const auto targetRate = BandMeans(
      levels, [&](const LevelSummary& s) { return target(s) ? target(s)->casualWinRate : 0; });
  const auto targetStars = BandMeans(
      levels, [&](const LevelSummary& s) { return target(s) ? target(s)->casualStars : 0; });
  const auto targetRatio = BandMeans(
      levels, [&](const LevelSummary& s) { return target(s) ? target(s)->givenOverExpert : 0; });
  std::ostringstream md;
  md << "| levels | casual wins % (target) | expert wins % | casual mean stars (target) | given / "
        "expert used (target) |\n"
     << "|---|---|---|---|---|\n";
  // The columns come from the same levels, so one index fits every vector. With no levels there
  // are no bands, and levels.back() is not reached.
  for (size_t band = 0; band < casualRate.size(); ++band) {
    const int first = static_cast<int>(band) * 10 + 1;
    const int last = std::min(first + 9, levels.back().level);
    md << "| " << first << "–" << last << " | " << Percent(casualRate[band]) << " ("
       << Percent(targetRate[band]) << ") | " << Percent(expertRate[band]) << " | "
       << Fixed(stars[band], 2) << " (" << Fixed(targetStars[band], 2) << ") | "
       << Fixed(ratio[band], 2) << " (" << Fixed(targetRatio[band], 2) << ") |\n";
  }
  return md.str();
}
}  // namespace

bool LevelSummary::onTheClock() const {
  return mission == kMissionOnTheClock;
}

// A measure of slack: 30 shots given and an expert median of 20 make 1.5. Timed levels compare
// seconds in the same way. The check on used also keeps the division away from zero.
double LevelSummary::givenOverExpert() const {
  const double used = onTheClock() ? expert.medianSeconds : expert.medianShots;
  if (!expert.wins || used <= 0) return 0;
  return (onTheClock() ? timerGiven : shotsGiven) / used;
}

std::vector<LevelSummary> Summarise(const std::vector<LevelRun>& runs) {
  // Holds pointers into runs, which must stay unchanged while this map is in use. The ordered map
  // yields the summaries by rising level number, which BandTable relies on when it takes the last
  // entry as the highest level.
  std::map<int, std::map<std::string, std::vector<const LevelRun*>>> byLevel;
  for (const LevelRun& run : runs) byLevel[run.level][run.player].push_back(&run);
  std::vector<LevelSummary> out;
  for (const auto& [level, byPlayer] : byLevel) {
    // Mission and limits are taken from one run, on the premise that all runs of a level share
    // them. The lists cannot be empty, since an entry is created only when a run is added.
    const LevelRun& first = *byPlayer.begin()->second.front();
    LevelSummary s;
    s.level = level;
    s.mission = first.mission;
    s.shotsGiven = first.shotsGiven;
    s.timerGiven = first.timerGiven;
    s.maxScore = first.maxScore;
    // A player with no games here keeps the zeroed figures; runs == 0 tells that apart from a
    // player who lost every game.
    if (byPlayer.count("expert")) s.expert = Figures(byPlayer.at("expert"));
    if (byPlayer.count("casual")) s.casual = Figures(byPlayer.at("casual"));
    out.push_back(s);
  }
  return out;
}

// The key names are a contract with ReadRunsJson, which requires every one of them; note that
// shotsFired is stored as "shots". A field added to LevelRun has to be added in both functions to
// survive the round trip.
bool WriteRunsJson(const std::string& path, const std::vector<LevelRun>& runs) {
  nlohmann::json all = nlohmann::json::array();
  for (const LevelRun& r : runs) {
    all.push_back({{"level", r.level},
                   {"seed", r.seed},
                   {"player", r.player},
                   {"mission", r.mission},
                   {"won", r.won},
                   {"decided", r.decided},
                   {"shots", r.shotsFired},
                   {"shotsGiven", r.shotsGiven},
                   {"timerGiven", r.timerGiven},
                   {"seconds", r.seconds},
                   {"score", r.score},
                   {"stars", r.stars},
                   {"maxScore", r.maxScore}});
  }
  return WriteText(path, all.dump(1) + "\n");
}

bool ReadRunsJson(const std::string& path, std::vector<LevelRun>& runs) {
  std::ifstream in(path);
  // With exceptions switched off, malformed text gives a discarded value, which fails the is_array
  // test below.
  const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
  if (!in || !all.is_array()) {
    debug::LogError("no level runs in " + path);
    return false;
  }
  try {
    for (const nlohmann::json& r : all) {
      // at() throws on a missing key and the conversion throws on a wrong type; both end in the
      // handler below. Runs before the broken one have then already been appended, so the list is
      // incomplete when this returns false.
      runs.push_back({.level = r.at("level"),
                      .seed = r.at("seed"),
                      .player = r.at("player"),
                      .mission = r.at("mission"),
                      .won = r.at("won"),
                      .decided = r.at("decided"),
                      .shotsFired = r.at("shots"),
                      .shotsGiven = r.at("shotsGiven"),
                      .timerGiven = r.at("timerGiven"),
                      .seconds = r.at("seconds"),
                      .score = r.at("score"),
                      .stars = r.at("stars"),
                      .maxScore = r.at("maxScore")});
    }
  } catch (const std::exception& e) {
    debug::LogError("broken level run in " + path + ": " + e.what());
    return false;
  }
  return true;
}

bool WriteMarkdown(const std::string& path, const std::vector<LevelSummary>& levels,
                   const ReportText& text, const std::optional<TargetCurve>& curve) {
  std::ostringstream md;
  md << "# Levels\n\n" << text.howMade << "\n\n";
  if (curve && !curve->about.empty()) {
    md << "## The curve\n\n";
    for (const std::string& line : curve->about) md << line << "\n";
    md << "\n";
  }
  // The link is a fixed relative name, so the picture shows up only if the SVG is saved as
  // levels.svg beside the Markdown file.
  md << "![Win rates of both players and the target per level](levels.svg)\n\n"
     << text.seeds << "\n\n";
  md << BandTable(levels, curve ? &*curve : nullptr) << "\n";
  md << "| level | mission | shots / seconds given | casual wins % (target) | expert wins % | "
        "given / expert used"
        " | casual stars (target) | expert stars | casual median score | expert median shots | "
        "maxscore |\n";
  md << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelSummary& s : levels) {
    const LevelTarget* target = curve ? curve->at(s.level) : nullptr;
    md << "| " << s.level << " | " << MissionName(s.mission) << " | "
       << (s.onTheClock() ? std::to_string(s.timerGiven) + " s" : std::to_string(s.shotsGiven))
       << " | " << Percent(s.casual.winRate())
       << (target ? " (" + Percent(target->casualWinRate) + ")" : "") << " | "
       << Percent(s.expert.winRate()) << " | " << Fixed(s.givenOverExpert(), 2) << " | "
       << Fixed(s.casual.meanStars, 2) << (target ? " (" + Fixed(target->casualStars, 2) + ")" : "")
       << " | " << Fixed(s.expert.meanStars, 2) << " | " << Fixed(s.casual.medianScore, 0) << " | "
       << Fixed(s.onTheClock() ? s.expert.medianSeconds : s.expert.medianShots,
                s.onTheClock() ? 0 : 1)
       << (s.onTheClock() ? " s" : "") << " | " << s.maxScore << " |\n";
  }
  if (curve) {
    // main uses the same CurveMisses for its exit status, so the report and the status rest on the
    // same judgement.
    const auto misses = CurveMisses(levels, *curve);
    md << "\nLevels whose casual win rate is more than " << Percent(curve->tolerance)
       << " points off its target, or that the expert wins less than "
       << Percent(curve->expertFloor) << " % of the time: "
       << (misses.empty() ? std::string("none") : std::to_string(misses.size())) << ".\n";
    for (const std::string& miss : misses) md << "- " << miss << "\n";
  }
  return WriteText(path, md.str());
}

bool WriteSvg(const std::string& path, const std::vector<LevelSummary>& levels,
              const std::optional<TargetCurve>& curve) {
  constexpr double kW = 900, kH = 380, kLeft = 50, kRight = 20, kTop = 40, kBottom = 40;
  const double plotW = kW - kLeft - kRight, plotH = kH - kTop - kBottom;
  // Counting at least two levels keeps n - 1 above zero when there is a single level.
  const size_t n = std::max<size_t>(levels.size(), 2);
  // Levels are spaced by their place in the list, not by number: three levels land at 50, 465 and
  // 880.
  const auto x = [&](size_t i) { return kLeft + plotW * static_cast<double>(i) / (n - 1); };
  // SVG y grows downwards, so the rate is flipped: 1 maps to 40, 0.5 to 190 and 0 to 340.
  const auto y = [&](double r) { return kTop + plotH * (1 - r); };
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kW << "\" height=\"" << kH
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  for (int g = 0; g <= 4; ++g) {
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kW - kRight << "\" y1=\"" << y(g / 4.0)
        << "\" y2=\"" << y(g / 4.0) << "\" stroke=\"#ddd\"/>\n<text x=\"" << kLeft - 6 << "\" y=\""
        << y(g / 4.0) + 4 << "\" text-anchor=\"end\">" << g * 25 << "%</text>\n";
  }
  std::ostringstream expert, casual, target;
  const auto point = [&](std::ostringstream& line, size_t i, double rate) {
    // An empty stream starts the path with a move, later points add lines: rates 0.5 and 1 on the
    // first two of three levels give "M50.0 190.0 L465.0 40.0".
    line << (line.tellp() > 0 ? " L" : "M") << Fixed(x(i), 1) << " " << Fixed(y(rate), 1);
  };
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelSummary& s = levels[i];
    // A level without games for a player is skipped, so the line runs straight on to the next
    // point instead of dropping to 0.
    if (s.expert.runs) point(expert, i, s.expert.winRate());
    if (s.casual.runs) point(casual, i, s.casual.winRate());
    if (const LevelTarget* t = curve ? curve->at(s.level) : nullptr) {
      point(target, i, t->casualWinRate);
      // The allowed band is cut at 0 and 1 to stay inside the plot: a target of 0.95 with
      // tolerance 0.1 spans 0.85 to 1. It goes straight into svg while the curves are still being
      // collected, so they are painted over it.
      svg << "<line x1=\"" << Fixed(x(i), 1) << "\" x2=\"" << Fixed(x(i), 1) << "\" y1=\""
          << Fixed(y(std::min(1.0, t->casualWinRate + curve->tolerance)), 1) << "\" y2=\""
          << Fixed(y(std::max(0.0, t->casualWinRate - curve->tolerance)), 1)
          << "\" stroke=\"#e0e0e0\" stroke-width=\"5\"/>\n";
    }
    if (s.level % 10 == 0 || s.level == 1) {
      svg << "<text x=\"" << x(i) << "\" y=\"" << kH - kBottom + 16 << "\" text-anchor=\"middle\">"
          << s.level << "</text>\n";
    }
  }
  if (curve) {
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kW - kRight << "\" y1=\""
        << y(curve->expertFloor) << "\" y2=\"" << y(curve->expertFloor)
        << "\" stroke=\"#2e7d32\" stroke-dasharray=\"2 4\"/>\n";
  }
  svg << "<path d=\"" << target.str()
      << "\" fill=\"none\" stroke=\"#616161\" stroke-width=\"1.5\" stroke-dasharray=\"5 3\"/>\n"
      << "<path d=\"" << expert.str()
      << "\" fill=\"none\" stroke=\"#2e7d32\" stroke-width=\"2\"/>\n"
      << "<path d=\"" << casual.str()
      << "\" fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2\"/>\n"
      << "<text x=\"" << kLeft
      << "\" y=\"16\" fill=\"#2e7d32\">expert win rate (dotted: its floor)</text>\n"
      << "<text x=\"" << kLeft + 330 << "\" y=\"16\" fill=\"#1565c0\">casual win rate</text>\n"
      << "<text x=\"" << kLeft + 450
      << "\" y=\"16\" fill=\"#616161\">target for the casual player (grey band: allowed)</text>\n"
      << "<text x=\"" << kW / 2 << "\" y=\"" << kH - 6
      << "\" text-anchor=\"middle\">level</text>\n</svg>\n";
  return WriteText(path, svg.str());
}
