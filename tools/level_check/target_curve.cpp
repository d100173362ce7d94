/*
 * Reads the difficulty curve from JSON and lists where measured win rates fall outside it.
 * ReadTargetCurve yields either a whole curve or nothing; CurveMisses then looks up each summary
 * with at() and compares its casual and expert figures with the curve's limits.
 */
#include "target_curve.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "level_report.h"
#include "platform/base/log.h"

const LevelTarget* TargetCurve::at(int level) const {
  const auto it = levels.find(level);
  return it == levels.end() ? nullptr : &it->second;
}

std::optional<TargetCurve> ReadTargetCurve(const std::string& path) {
  std::ifstream in(path);
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  // Parsing is told not to throw, so malformed text comes back discarded and shares this exit with
  // a file that cannot be opened.
  if (!in || doc.is_discarded() || !doc.is_object() || !doc.contains("levels") ||
      !doc["levels"].is_object()) {
    debug::LogError("no difficulty curve in " + path);
    return std::nullopt;
  }
  TargetCurve curve;
  try {
    // A limit the file leaves out keeps the struct's default.
    curve.tolerance = doc.value("tolerance", curve.tolerance);
    curve.expertFloor = doc.value("expertFloor", curve.expertFloor);
    // at() throws when a figure is absent and stoi when a key does not begin with a number, so one
    // bad level drops the whole curve.
    for (const auto& [key, target] : doc["levels"].items()) {
      curve.levels[std::stoi(key)] = {target.at("casualWinRate").get<double>(),
                                      target.at("casualStars").get<double>(),
                                      target.at("givenOverExpert").get<double>()};
    }
    if (doc.contains("about")) curve.about = doc["about"].get<std::vector<std::string>>();
  } catch (const std::exception& e) {
    debug::LogError("broken difficulty curve in " + path + ": " + e.what());
    return std::nullopt;
  }
  return curve;
}

std::vector<std::string> CurveMisses(const std::vector<LevelSummary>& levels,
                                     const TargetCurve& curve) {
  // In doubles 0.65 - 0.5 comes out a hair above 0.15; without this slack 65 % against a target of
  // 50 % would miss.
  constexpr double kRounding = 1e-9;  // a rate exactly at the edge is inside
  std::vector<std::string> misses;
  const auto points = [](double rate) {
    return std::to_string(static_cast<int>(std::lround(rate * 100)));
  };
  for (const LevelSummary& s : levels) {
    const std::string level = "level " + std::to_string(s.level);
    const LevelTarget* target = curve.at(s.level);
    if (!target) {
      misses.push_back(level + ": not on the curve");
      continue;
    }
    // With no runs there is no rate to judge, so that player model is passed over.
    if (s.casual.runs &&
        std::abs(s.casual.winRate() - target->casualWinRate) > curve.tolerance + kRounding) {
      misses.push_back(level + ": casual wins " + points(s.casual.winRate()) + " %, target " +
                       points(target->casualWinRate) + " %");
    }
    if (s.expert.runs && s.expert.winRate() < curve.expertFloor - kRounding) {
      misses.push_back(level + ": expert wins " + points(s.expert.winRate()) + " %, at least " +
                       points(curve.expertFloor) + " % wanted");
    }
  }
  return misses;
}
