// The level checker's sums and its check against the difficulty curve: what counts as a miss,
// what the figures of each player are, and that runs and curves read back or fail cleanly.
#include "level_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "target_curve.h"

namespace {
// Builds level runs in memory or small JSON files on disk and compares what the level checker
// makes of them with figures worked out by hand. The summary tests pass runs straight to
// Summarise, and the curve tests hand its result on to CurveMisses together with a one-level
// curve. The file tests write their text to the temporary folder first and then read it back
// through the JSON readers. Every run starts from the same defaults, so a test sets only the
// fields its figures depend on.
LevelRun GameOf(int level, const std::string& player, bool won, int shots, int score = 0,
                int stars = 0) {
  return {.level = level,
          .seed = 1,
          .player = player,
          .mission = 1,
          .won = won,
          .decided = true,
          .shotsFired = shots,
          .shotsGiven = 30,
          .score = score,
          .stars = stars,
          .maxScore = 20000};
}

// `wins` won runs and `losses` lost ones of one player on one level.
void AddRuns(std::vector<LevelRun>& runs, int level, const std::string& player, int wins,
             int losses) {
  for (int i = 0; i < wins; ++i) runs.push_back(GameOf(level, player, true, 10));
  for (int i = 0; i < losses; ++i) runs.push_back(GameOf(level, player, false, 30));
}

// The stream is a temporary, so it is flushed and closed before the path is returned and a reader
// sees the whole text. An existing file of that name is overwritten, so each case uses a name of
// its own.
std::string TempFile(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / ("hexpop-level-check-test-" + name);
  std::ofstream(path) << text;
  return path.string();
}

// Only level 1 is named, and tolerance and expert floor keep the defaults of TargetCurve, which
// the miss tests therefore pin down as well.
TargetCurve Curve(double casualTarget) {
  TargetCurve curve;
  curve.levels[1] = {casualTarget, 2.0, 1.5};
  return curve;
}

TEST(LevelReport, EachPlayersFiguresCountTheirOwnGamesAndOnlyWonOnesForShotsAndStars) {
  std::vector<LevelRun> runs{
      GameOf(1, "expert", true, 10, 9000, 3), GameOf(1, "expert", true, 14, 7000, 2),
      GameOf(1, "expert", false, 30),         GameOf(1, "casual", true, 20, 5000, 1),
      GameOf(1, "casual", false, 30),         GameOf(1, "casual", false, 30),
      GameOf(1, "casual", false, 30)};
  // Both players' games on level 1 fold into one summary, hence a single entry for seven runs.
  const auto levels = Summarise(runs);
  ASSERT_EQ(levels.size(), 1u);
  const LevelSummary& s = levels.front();
  EXPECT_EQ(s.expert.runs, 3);
  EXPECT_EQ(s.expert.wins, 2);
  // The expert's lost game of 30 shots stays out: the median of 10 and 14 is 12, where all three
  // games would give 14. Stars and score likewise come from the two wins, (3 + 2) / 2 = 2.5 and
  // (9000 + 7000) / 2 = 8000.
  EXPECT_DOUBLE_EQ(s.expert.medianShots, 12);
  EXPECT_DOUBLE_EQ(s.expert.meanStars, 2.5);
  EXPECT_DOUBLE_EQ(s.expert.medianScore, 8000);
  EXPECT_EQ(s.casual.runs, 4);
  EXPECT_DOUBLE_EQ(s.casual.winRate(), 0.25);
  EXPECT_DOUBLE_EQ(s.casual.medianShots, 20);
  EXPECT_DOUBLE_EQ(s.givenOverExpert(), 30.0 / 12);
}

// With no shots given, the ratio comes from time instead: 60 seconds given over the 40 the expert
// needed is 1.5. Turning the same run into a loss leaves no winning time to divide by, and the
// ratio must then be 0.
TEST(LevelReport, OnTheClockTheSecondsGivenAreSetAgainstTheExpertsSeconds) {
  LevelRun run = GameOf(1, "expert", true, 40);
  run.mission = 5;
  run.shotsGiven = 0;
  run.timerGiven = 60;
  run.seconds = 40;
  EXPECT_DOUBLE_EQ(Summarise({run}).front().givenOverExpert(), 1.5);
  run.won = false;
  EXPECT_DOUBLE_EQ(Summarise({run}).front().givenOverExpert(), 0)
      << "no won game, nothing to set against";
}

TEST(LevelReport, ALevelMissesTheCurveOffTheCasualTargetOrUnderTheExpertFloor) {
  struct Case {
    int casualWins, expertWins;  // of 20 games each
    double target;
    size_t misses;
  } cases[] = {
      {10, 20, 0.50, 0},  // on target
      {13, 20, 0.50, 0},  // 15 points over: still inside
      {7, 20, 0.50, 0},   // 15 points under: still inside
      {14, 20, 0.50, 1},  // 20 points over
      {6, 20, 0.50, 1},   // 20 points under
      {10, 16, 0.50, 0},  // the expert at its floor of 80 %
      {10, 15, 0.50, 1},  // the expert under its floor
      {2, 15, 0.50, 2},   // both
  };
  for (const Case& c : cases) {
    std::vector<LevelRun> runs;
    // These runs earn no stars, and the expert's wins give 30 / 10 = 3 against a target of 1.5,
    // yet the first case expects no miss. Only the casual win rate and the expert floor may count
    // as misses.
    AddRuns(runs, 1, "casual", c.casualWins, 20 - c.casualWins);
    AddRuns(runs, 1, "expert", c.expertWins, 20 - c.expertWins);
    EXPECT_EQ(CurveMisses(Summarise(runs), Curve(c.target)).size(), c.misses)
        << "casual " << c.casualWins << ", expert " << c.expertWins << " of 20";
  }
}

// The casual player wins exactly half, so the one miss can only come from the level's absence in
// the curve. The expert has no runs here, and that must not add a second miss.
TEST(LevelReport, ALevelTheCurveDoesNotNameIsAMiss) {
  std::vector<LevelRun> runs;
  AddRuns(runs, 2, "casual", 10, 10);
  const auto misses = CurveMisses(Summarise(runs), Curve(0.5));
  ASSERT_EQ(misses.size(), 1u);
  EXPECT_NE(misses.front().find("level 2"), std::string::npos) << misses.front();
}

TEST(LevelReport, RunsReadBackAsWritten) {
  std::vector<LevelRun> runs{GameOf(3, "casual", true, 12, 4500, 2),
                             GameOf(4, "expert", false, 30)};
  runs[1].mission = 5;
  runs[1].timerGiven = 45;
  runs[1].seconds = 45.5;
  // The empty file only reserves a path; WriteRunsJson then has to replace its content.
  const std::string path = TempFile("runs.json", "");
  ASSERT_TRUE(WriteRunsJson(path, runs));
  std::vector<LevelRun> read;
  ASSERT_TRUE(ReadRunsJson(path, read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].player, "casual");
  EXPECT_EQ(read[0].score, 4500);
  EXPECT_EQ(read[0].stars, 2);
  EXPECT_TRUE(read[0].won);
  EXPECT_EQ(read[1].timerGiven, 45);
  EXPECT_DOUBLE_EQ(read[1].seconds, 45.5);
  EXPECT_FALSE(read[1].won);
}

// Three kinds of bad input are covered for both readers: JSON cut off in the middle, valid JSON
// that lacks required fields, and a path that does not exist. Each must come back as a false
// result rather than an exception.
TEST(LevelReport, BrokenRunsAndCurvesAreRefusedWithoutACrash) {
  std::vector<LevelRun> runs;
  EXPECT_FALSE(ReadRunsJson(TempFile("broken.json", "[{\"level\": 1,"), runs));
  EXPECT_FALSE(ReadRunsJson(TempFile("field.json", "[{\"level\": 1}]"), runs));
  EXPECT_FALSE(ReadRunsJson("/no/such/runs.json", runs));
  EXPECT_FALSE(ReadTargetCurve(TempFile("curve-broken.json", "{\"levels\": ")));
  EXPECT_FALSE(ReadTargetCurve(
      TempFile("curve-field.json", "{\"levels\": {\"1\": {\"casualWinRate\": 0.5}}}")));
  // All three targets are present here, so the level key "one", which is not a number, is the only
  // reason to refuse.
  EXPECT_FALSE(ReadTargetCurve(TempFile("curve-level.json",
                                        "{\"levels\": {\"one\": {\"casualWinRate\": 0.5, "
                                        "\"casualStars\": 2, \"givenOverExpert\": 1.5}}}")));
  EXPECT_FALSE(ReadTargetCurve("/no/such/curve.json"));
}

// Tolerance and floor both differ from the defaults the miss test relies on, so a reader that
// ignored them would be caught. A level the curve does not name gives a null pointer, which
// callers have to check before use.
TEST(LevelReport, ACurveReadsItsTargetsToleranceAndFloor) {
  const auto curve = ReadTargetCurve(TempFile(
      "curve.json",
      "{\"tolerance\": 0.1, \"expertFloor\": 0.85, \"about\": [\"why\"], \"levels\": {\"7\": "
      "{\"casualWinRate\": 0.6, \"casualStars\": 2.2, \"givenOverExpert\": 1.4}}}"));
  ASSERT_TRUE(curve);
  EXPECT_DOUBLE_EQ(curve->tolerance, 0.1);
  EXPECT_DOUBLE_EQ(curve->expertFloor, 0.85);
  ASSERT_TRUE(curve->at(7));
  EXPECT_DOUBLE_EQ(curve->at(7)->casualWinRate, 0.6);
  EXPECT_DOUBLE_EQ(curve->at(7)->casualStars, 2.2);
  EXPECT_DOUBLE_EQ(curve->at(7)->givenOverExpert, 1.4);
  EXPECT_EQ(curve->at(8), nullptr);
  EXPECT_EQ(curve->about, std::vector<std::string>{"why"});
}
}  // namespace
