#include "level_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

const char* MissionName(int mission) {
  switch (mission) {
    case 1: return "clear the top";
    case 2: return "rescue birds";
    case 4: return "rescue dragons";
    case 5: return "time attack";
    default: return "?";
  }
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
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
}  // namespace

std::vector<LevelSummary> Summarise(const std::vector<LevelRun>& runs) {
  std::map<int, std::vector<const LevelRun*>> byLevel;
  for (const LevelRun& run : runs) byLevel[run.level].push_back(&run);
  std::vector<LevelSummary> out;
  for (const auto& [level, list] : byLevel) {
    LevelSummary s{.level = level, .mission = list.front()->mission, .runs = static_cast<int>(list.size())};
    s.shotsGiven = list.front()->shotsGiven;
    s.timerGiven = list.front()->timerGiven;
    s.maxScore = list.front()->maxScore;
    std::vector<double> shots, seconds, scores;
    double stars = 0;
    for (const LevelRun* run : list) {
      if (!run->won) continue;
      ++s.wins;
      shots.push_back(run->shotsFired);
      seconds.push_back(run->seconds);
      scores.push_back(run->score);
      stars += run->stars;
    }
    s.medianShots = Median(shots);
    s.medianSeconds = Median(seconds);
    s.medianScore = Median(scores);
    s.meanStars = s.wins ? stars / s.wins : 0;
    out.push_back(s);
  }
  return out;
}

std::vector<int> Spikes(const std::vector<LevelSummary>& levels, double maxDrop) {
  std::vector<int> spikes;
  for (size_t i = 1; i < levels.size(); ++i) {
    std::vector<double> before;
    for (size_t j = i >= 5 ? i - 5 : 0; j < i; ++j) before.push_back(levels[j].winRate());
    if (levels[i].winRate() < Median(before) - maxDrop) spikes.push_back(levels[i].level);
  }
  return spikes;
}

bool WriteRunsJson(const std::string& path, const std::vector<LevelRun>& runs) {
  nlohmann::json all = nlohmann::json::array();
  for (const LevelRun& r : runs) {
    all.push_back({{"level", r.level}, {"seed", r.seed}, {"mission", r.mission}, {"won", r.won},
                   {"decided", r.decided}, {"shots", r.shotsFired}, {"shotsGiven", r.shotsGiven},
                   {"timerGiven", r.timerGiven}, {"seconds", r.seconds}, {"score", r.score},
                   {"stars", r.stars}, {"maxScore", r.maxScore}});
  }
  return WriteText(path, all.dump(1) + "\n");
}

bool WriteMarkdown(const std::string& path, const std::vector<LevelSummary>& levels, int seeds,
                   const std::string& howMade) {
  std::ostringstream md;
  md << "# Levels\n\n" << howMade << "\n\n";
  md << "![Win rate and shots used per level](levels.svg)\n\n";
  md << "| level | mission | shots / seconds given | bot wins (of " << seeds
     << ") | median shots used | median seconds | mean stars | median score | maxscore |\n";
  md << "|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelSummary& s : levels) {
    md << "| " << s.level << " | " << MissionName(s.mission) << " | "
       << (s.mission == 5 ? std::to_string(s.timerGiven) + " s" : std::to_string(s.shotsGiven)) << " | "
       << s.wins << " | " << Fixed(s.medianShots, 1) << " | " << Fixed(s.medianSeconds, 0) << " | "
       << Fixed(s.meanStars, 2) << " | " << Fixed(s.medianScore, 0) << " | " << s.maxScore << " |\n";
  }
  const auto spikes = Spikes(levels, 0.25);
  md << "\nLevels more than 25 points below the median win rate of the five before them: "
     << (spikes.empty() ? std::string("none") : std::to_string(spikes.size())) << ".\n";
  return WriteText(path, md.str());
}

bool WriteSvg(const std::string& path, const std::vector<LevelSummary>& levels) {
  constexpr double kW = 900, kH = 360, kLeft = 50, kRight = 50, kTop = 30, kBottom = 40;
  const double plotW = kW - kLeft - kRight, plotH = kH - kTop - kBottom;
  double maxShots = 10;
  for (const LevelSummary& s : levels) maxShots = std::max(maxShots, s.medianShots);
  maxShots = std::ceil(maxShots / 10) * 10;
  const size_t n = std::max<size_t>(levels.size(), 2);
  const auto x = [&](size_t i) { return kLeft + plotW * static_cast<double>(i) / (n - 1); };
  const auto yRate = [&](double r) { return kTop + plotH * (1 - r); };
  const auto yShots = [&](double v) { return kTop + plotH * (1 - v / maxShots); };
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kW << "\" height=\"" << kH
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  for (int g = 0; g <= 4; ++g) {
    const double y = yRate(g / 4.0);
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kW - kRight << "\" y1=\"" << y << "\" y2=\"" << y
        << "\" stroke=\"#ddd\"/>\n<text x=\"" << kLeft - 6 << "\" y=\"" << y + 4
        << "\" text-anchor=\"end\" fill=\"#1565c0\">" << g * 25 << "%</text>\n<text x=\"" << kW - kRight + 6
        << "\" y=\"" << y + 4 << "\" fill=\"#c62828\">" << Fixed(maxShots * g / 4, 0) << "</text>\n";
  }
  std::ostringstream rate, shots;
  for (size_t i = 0; i < levels.size(); ++i) {
    rate << (i ? " L" : "M") << Fixed(x(i), 1) << " " << Fixed(yRate(levels[i].winRate()), 1);
    if (levels[i].wins) shots << (shots.tellp() > 0 ? " L" : "M") << Fixed(x(i), 1) << " " << Fixed(yShots(levels[i].medianShots), 1);
    if (levels[i].level % 10 == 0 || levels[i].level == 1) {
      svg << "<text x=\"" << x(i) << "\" y=\"" << kH - kBottom + 16 << "\" text-anchor=\"middle\">"
          << levels[i].level << "</text>\n";
    }
  }
  // The trend of the shots: a mean over five levels on each side.
  std::ostringstream trend;
  for (size_t i = 0; i < levels.size(); ++i) {
    double sum = 0;
    int count = 0;
    for (size_t j = i >= 5 ? i - 5 : 0; j < std::min(levels.size(), i + 6); ++j) {
      if (levels[j].wins) sum += levels[j].medianShots, ++count;
    }
    if (count) trend << (trend.tellp() > 0 ? " L" : "M") << Fixed(x(i), 1) << " " << Fixed(yShots(sum / count), 1);
  }
  svg << "<path d=\"" << trend.str() << "\" fill=\"none\" stroke=\"#c62828\" stroke-width=\"3\"/>\n";
  svg << "<path d=\"" << rate.str() << "\" fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2\"/>\n"
      << "<path d=\"" << shots.str() << "\" fill=\"none\" stroke=\"#c62828\" stroke-width=\"1.5\" stroke-dasharray=\"4 3\"/>\n"
      << "<text x=\"" << kLeft << "\" y=\"18\" fill=\"#1565c0\">bot win rate</text>\n"
      << "<text x=\"" << kW - kRight << "\" y=\"18\" text-anchor=\"end\" fill=\"#c62828\">median shots used in won games (thick: trend)</text>\n"
      << "<text x=\"" << kW / 2 << "\" y=\"" << kH - 6 << "\" text-anchor=\"middle\">level</text>\n</svg>\n";
  return WriteText(path, svg.str());
}
