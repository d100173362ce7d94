#include "play/level/level_control.h"

#include <gtest/gtest.h>

#include "game_data/game_manager.h"
#include "platform/base/run_summary.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/effects/get_star_effect.h"
#include "support/level_scene.h"

namespace {
// Gives the value of the first entry with this key, or an empty string when nothing was recorded
// under it.
std::string Summary(const std::string& key) {
  for (const auto& [k, v] : RunSummary::entries()) {
    if (k == key) return v;
  }
  return "";
}
}  // namespace

using LevelControlTest = LevelSceneTest;

// ---- Set-up --------------------------------------------------------------------------------

TEST_F(LevelControlTest, ClassicSetUpBuildsTheLevelsRowsAndReadsItsBestScore) {
  AddLevel(3, LevelControl::kMissionRescueBirds, 25, 4000);
  // The saved best score is written before the level starts, because set-up copies it into the
  // controller.
  GameManager::dataSave->stageDatas[3].bestScore = 1234;
  LevelControl& lc = StartLevel(3);
  ASSERT_EQ(board().tables.size(), 1u);
  EXPECT_EQ(board().tables[0], GameManager::dataDic[3].listLines);
  EXPECT_EQ(lc.missionId, 2);
  EXPECT_EQ(lc.numBall(), 25);
  EXPECT_EQ(lc.tNumBall->text(), "25");
  EXPECT_EQ(lc.scoreMax, 4000);
  EXPECT_EQ(lc.score(), 0);
  EXPECT_EQ(lc.tScore->text(), "0");
  EXPECT_EQ(lc.star(), 0);
  EXPECT_EQ(lc.bestScore, 1234);
  // The address is compared, not the content: levelData points at the entry inside the table.
  EXPECT_EQ(LevelControl::levelData, &GameManager::dataDic[3]);
  EXPECT_EQ(lc.targetImage->sprite(), lc.listMissionSprites[1]);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(starSlot(i).activeSelf()) << i;
}

TEST_F(LevelControlTest, EndlessSetUpHandsFifteenRandomRowsToTheBoard) {
  LevelControl& lc = StartEndless();
  ASSERT_EQ(board().tables.size(), 1u);
  EXPECT_EQ(board().tables[0].size(), 15u);
  EXPECT_EQ(lc.missionId, LevelControl::kMissionEndless);
  // Endless play still has a shot count, but 9999 is above the limit for showing it, so the label
  // is off.
  EXPECT_EQ(lc.numBall(), 9999);
  EXPECT_FALSE(lc.tNumBall->object().activeSelf());
  EXPECT_FALSE(lc.targetImage->object().activeSelf());
  EXPECT_EQ(lc.scoreMax, 0);
  EXPECT_EQ(LevelControl::levelData, nullptr);
}

// Runs before a board component that was made earlier, so the board reads the mission and shots.
TEST_F(LevelControlTest, SetUpRunsBeforeTheBoardControllersStart) {
  // Copies what the controller holds at the moment this component starts. Both fields begin at -1,
  // a value the level does not use, so a Start that did not run or ran too early fails the test.
  struct BoardProbe : Component {
    int missionSeen = -1;
    int shotsSeen = -1;
    void Start() override {
      missionSeen = LevelControl::instance->missionId;
      shotsSeen = LevelControl::instance->numBall();
    }
  };
  BoardProbe& probe = world().CreateObject("GameplayControl").AddComponent<BoardProbe>();
  AddLevel(1, LevelControl::kMissionClearTop, 17);
  StartLevel(1);
  EXPECT_EQ(probe.missionSeen, 1);
  EXPECT_EQ(probe.shotsSeen, 17);
}

// A level number that cannot be played, and why: it has no entry in the table, it is in the table
// but past the save record, or its entry has no shots. The message is the part of the log line
// after the level number.
struct MissingLevelCase {
  const char* name;
  int level;
  bool inTable;
  int shots = 20;
  const char* message = "not found";
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter
// in its output instead of raw bytes.
void PrintTo(const MissingLevelCase& c, std::ostream* os) {
  *os << c.name;
}

class MissingLevelTest : public LevelSceneTest,
                         public ::testing::WithParamInterface<MissingLevelCase> {};

TEST_P(MissingLevelTest, LogsAndShowsAnEmptyBoardInsteadOfCrashing) {
  const MissingLevelCase& c = GetParam();
  if (c.inTable) AddLevel(c.level, LevelControl::kMissionClearTop, c.shots);
  // A valid level 1 is there too, so the empty board cannot be explained by an empty table, nor
  // may level 1 be loaded in its place.
  if (c.level != 1) AddLevel(1, LevelControl::kMissionClearTop);
  LevelControl& lc = StartLevel(c.level);
  // For level 42 this reads "level 42 not found"; the log and the on-screen message must both
  // carry it.
  const std::string message = "level " + std::to_string(c.level) + " " + c.message;
  EXPECT_TRUE(Logged(message));
  ASSERT_EQ(board().tables.size(), 1u);
  EXPECT_TRUE(board().tables[0].empty());
  EXPECT_TRUE(lc.tMessage->object().activeSelf());
  EXPECT_EQ(lc.tMessage->text(), message);
  EXPECT_TRUE(Logged("scn_selectLevel"));  // the level selection is asked for (not built yet)
  // Losing a level that did not load must not offer more shots.
  lc.Lose();
  EXPECT_EQ(lc.endSequences().outOfBallsOffers(), 0);
  Step(60);
}

INSTANTIATE_TEST_SUITE_P(Levels, MissingLevelTest,
                         ::testing::Values(MissingLevelCase{"NotInTheTable", 42, false},
                                           MissingLevelCase{"BeyondTheSaveRecord", 150, true},
                                           MissingLevelCase{"Negative", -1, false},
                                           MissingLevelCase{"NoShots", 1, true, 0,
                                                            "has no shots (0 in the level file)"},
                                           MissingLevelCase{"NegativeShots", 1, true, -3,
                                                            "has no shots (-3 in the level file)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Score and stars -----------------------------------------------------------------------

struct StarCase {
  int scoreMax;
  int score;
  int stars;
};

void PrintTo(const StarCase& c, std::ostream* os) {
  *os << c.score << " of " << c.scoreMax << " gives " << c.stars;
}

class StarThresholdTest : public LevelSceneTest, public ::testing::WithParamInterface<StarCase> {};

// The first two stars come at exactly 0.266 and 0.583 of the full score, the third only above
// 0.914. With 12000 points, 3192 and 6996 are those fractions exactly and earn their star, while
// 10968 still gives two and 10969 gives three.
TEST_P(StarThresholdTest, ScoreGivesStars) {
  const StarCase& c = GetParam();
  AddLevel(1, LevelControl::kMissionClearTop, 20, c.scoreMax);
  LevelControl& lc = StartLevel(1);
  lc.score(c.score);
  EXPECT_EQ(lc.star(), c.stars) << c.score << " of " << c.scoreMax;
  // The bar shows score over full score and stops at 1, as for 5000 of 1000.
  EXPECT_FLOAT_EQ(lc.scoreBar->fillAmount(),
                  std::min(1.0f, static_cast<float>(c.score) / static_cast<float>(c.scoreMax)));
  // One flying star is made for each star earned. No frame has passed, so all of them are still
  // there to be counted.
  EXPECT_EQ(static_cast<int>(All<GetStarEffect>().size()), c.stars);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, StarThresholdTest,
                         ::testing::Values(StarCase{1000, 265, 0}, StarCase{1000, 266, 1},
                                           StarCase{1000, 582, 1}, StarCase{1000, 583, 2},
                                           StarCase{1000, 914, 2}, StarCase{1000, 915, 3},
                                           StarCase{1000, 1000, 3}, StarCase{1000, 5000, 3},
                                           StarCase{12000, 3192, 1}, StarCase{12000, 6996, 2},
                                           StarCase{12000, 10968, 2}, StarCase{12000, 10969, 3},
                                           StarCase{500, 133, 1}, StarCase{500, 457, 2}),
                         [](const auto& info) {
                           const StarCase& c = info.param;
                           return std::to_string(c.score) + "Of" + std::to_string(c.scoreMax) +
                                  "Gives" + std::to_string(c.stars);
                         });

TEST_F(LevelControlTest, OneJumpAwardsThreeStarsInOrderThatLeaveAFifthOfASecondApart) {
  AddLevel(1, LevelControl::kMissionClearTop, 20, 1000);
  LevelControl& lc = StartLevel(1);
  // Twice the full score passes all three thresholds in a single call.
  lc.score(2000);
  EXPECT_EQ(lc.star(), 3);
  const auto stars = All<GetStarEffect>();
  ASSERT_EQ(stars.size(), 3u);
  // Each star waits at the origin after it has grown and settled, then leaves for its slot.
  std::vector<double> leftAt(3, -1);
  // The effects destroy themselves inside the loop below, so they are followed through handles,
  // which are tested before each use.
  std::vector<Handle<SceneObject>> handles;
  for (auto* s : stars) handles.emplace_back(s->object());
  const double created = Time::time();
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    for (size_t i = 0; i < 3; ++i) {
      // A time of -1 means the star has not left yet, so only the first frame away from the origin
      // is recorded.
      if (leftAt[i] < 0 && handles[i] && handles[i]->transform().position() != Vec3{}) {
        leftAt[i] = Time::time() - created;
      }
    }
  }
  // Grow: 12 frames at 5 × 1/60; settle: 7 frames at 8 × 0.02; then 0.2, 0.4, 0.6 s.
  const double settled = 19.0 / 60.0;
  for (size_t i = 0; i < 3; ++i) {
    // The stars leave about 0.52, 0.72 and 0.92 s after they were made; the tolerance of one and a
    // half frames allows for rounding to whole frames.
    EXPECT_NEAR(leftAt[i], settled + 0.2 * static_cast<double>(i + 1), 1.5 / 60.0) << "star " << i;
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(starSlot(i).activeSelf()) << i;
  EXPECT_TRUE(All<GetStarEffect>().empty());
}

TEST_F(LevelControlTest, StarsAreNeverTakenBack) {
  AddLevel(1, LevelControl::kMissionClearTop, 20, 1000);
  LevelControl& lc = StartLevel(1);
  lc.score(600);
  ASSERT_EQ(lc.star(), 2);
  // Neither a lower score nor a direct request for fewer stars takes one away, and no further
  // effect is made.
  lc.score(100);
  lc.star(1);
  EXPECT_EQ(lc.star(), 2);
  EXPECT_EQ(All<GetStarEffect>().size(), 2u);
}

// The full score is 0 in endless play, so there is no fraction to show or to compare with the
// thresholds. The score still has to reach its label and the run summary.
TEST_F(LevelControlTest, EndlessScoreMovesNeitherTheBarNorTheStars) {
  LevelControl& lc = StartEndless();
  const float fill = lc.scoreBar->fillAmount();
  lc.score(100000);
  EXPECT_EQ(lc.tScore->text(), "100000");
  EXPECT_EQ(lc.scoreBar->fillAmount(), fill);
  EXPECT_EQ(lc.star(), 0);
  EXPECT_TRUE(All<GetStarEffect>().empty());
  EXPECT_EQ(Summary("score"), "100000");
}

// ---- Shots and the warning -----------------------------------------------------------------

TEST_F(LevelControlTest, ShotsLabelHiddenForGoodFromAHundred) {
  AddLevel(1, LevelControl::kMissionClearTop, 20);
  LevelControl& lc = StartLevel(1);
  lc.numBall(99);
  EXPECT_TRUE(lc.tNumBall->object().activeSelf());
  EXPECT_EQ(lc.tNumBall->text(), "99");
  lc.numBall(100);
  EXPECT_FALSE(lc.tNumBall->object().activeSelf());
  // Going back below 100 does not bring the label back, so the order of these calls matters: 99
  // shows it, 100 hides it and 7 leaves it hidden.
  lc.numBall(7);
  EXPECT_FALSE(lc.tNumBall->object().activeSelf());
}

TEST_F(LevelControlTest, WarningOffAboveFiveOnAtFiveAndBelow) {
  AddLevel(1, LevelControl::kMissionClearTop, 20);
  LevelControl& lc = StartLevel(1);
  // The steps run in order on one level, so they also cover the warning staying on from 5 to 0 and
  // going off again when shots are added.
  const std::vector<std::pair<int, bool>> steps{{6, false}, {5, true}, {0, true}, {12, false}};
  for (const auto& [shots, warning] : steps) {
    lc.numBall(shots);
    EXPECT_EQ(lc.isWarning(), warning) << shots;
  }
}

TEST_F(LevelControlTest, SwitchingTheWarningOffLetsTheRunningPulseFinish) {
  AddLevel(1, LevelControl::kMissionClearTop, 20);
  LevelControl& lc = StartLevel(1);
  Text& label = *lc.tNumBall;
  lc.numBall(5);
  Step(15);  // a quarter of a second into the pulse: growing and reddening
  EXPECT_GT(label.transform().localScale().x, 1.2f);
  EXPECT_LT(label.color().g, 0.7f);
  lc.numBall(6);
  EXPECT_FALSE(lc.isWarning());
  Step(20);  // still pulsing: the pulse is not cut short
  EXPECT_GT(label.transform().localScale().x, 1.05f);
  Step(30);  // the pulse has fallen back and the label is set back
  EXPECT_EQ(label.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(label.color(), (Color{1, 1, 1, 1}));
  // One more second at rest shows that no new pulse follows after the warning was switched off.
  Step(60);
  EXPECT_EQ(label.transform().localScale(), (Vec3{1, 1, 1}));
}

class WarningPulseLengthTest : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

// The parameter: frames per second. Summed frame times fall a hair short of 1 or overshoot it,
// which must not add frames to the pulse.
TEST_P(WarningPulseLengthTest, OnePulseLastsOneSecondOfGameTime) {
  const int fps = GetParam();
  const float dt = 1.0f / static_cast<float>(fps);
  AddLevel(1, LevelControl::kMissionClearTop, 20);
  LevelControl& lc = StartLevel(1);
  Text& label = *lc.tNumBall;
  // One frame at the tested rate passes first, so that the pulse does not begin on a frame of
  // another length.
  Step(1, dt);
  lc.numBall(5);  // the pulse's first step runs at once
  lc.numBall(6);  // off again: this pulse is the only one
  // Two frames short of a second the label must still be enlarged, and two frames later it must be
  // back. At 30 fps these are frames 28 and 30, so a pulse that ends early or runs late is caught.
  Step(fps - 2, dt);
  EXPECT_GT(label.transform().localScale().x, 1.0f) << "still falling back";
  Step(2, dt);
  EXPECT_EQ(label.transform().localScale(), (Vec3{1, 1, 1})) << "set back after one second";
  EXPECT_EQ(label.color(), (Color{1, 1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, WarningPulseLengthTest, ::testing::Values(24, 30, 60, 120),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

// ---- Missions and the timer ----------------------------------------------------------------

class TimeAttackTest : public LevelSceneTest, public ::testing::WithParamInterface<bool> {};

// The parameter: the board is empty when the time runs out.
TEST_P(TimeAttackTest, CountsDownPulsesFromFiveAndDecidesASecondAfterZero) {
  const bool emptyBoard = GetParam();
  {
    // AddLevel returns the table entry itself, so the timer can be set on it before the level
    // starts.
    AddLevel(1, LevelControl::kMissionTimeAttack, 20).timer = 10;
    LevelControl& lc = StartLevel(1);
    board().empty = emptyBoard;
    EXPECT_EQ(lc.tTargetValue->text(), "10");
    // The shot count is set to 999, which is over the limit for the label and keeps it hidden.
    EXPECT_EQ(lc.numBall(), 999);
    EXPECT_FALSE(lc.tNumBall->object().activeSelf());
    EXPECT_EQ(lc.targetImage->sprite(), lc.listMissionSprites[3]);
    Step(60);
    EXPECT_EQ(lc.tTargetValue->text(), "9");
    // At 6 the warning must still be off; the next second brings 5 and switches it on.
    Step(3 * 60);
    EXPECT_EQ(lc.tTargetValue->text(), "6");
    EXPECT_FALSE(lc.isWarning());
    EXPECT_EQ(lc.targetImage->transform().localScale(), (Vec3{1, 1, 1}));
    Step(60);
    EXPECT_EQ(lc.tTargetValue->text(), "5");
    EXPECT_TRUE(lc.isWarning());
    Step(15);
    // In this mission the pulse is seen on the target image; a quarter of a second in, it has
    // grown by more than a fifth.
    EXPECT_GT(lc.targetImage->transform().localScale().x, 1.2f);
    Step(5 * 60 - 15);
    EXPECT_EQ(lc.tTargetValue->text(), "0");
    // Reaching 0 does not decide the level yet. It is still open half a second later and decided
    // after 61 frames.
    EXPECT_FALSE(lc._haveWinner);
    Step(30);
    EXPECT_FALSE(lc._haveWinner);
    Step(31);
    // The flag is true for both parameters, so it says that the level is decided, not that it was
    // won. The counters below tell the two apart: an empty board starts the win sequence, balls
    // left bring the offer of more shots.
    EXPECT_TRUE(lc._haveWinner);
    EXPECT_EQ(lc.endSequences().winSequenceStarts(), emptyBoard ? 1 : 0);
    EXPECT_EQ(lc.endSequences().outOfBallsOffers(), emptyBoard ? 0 : 1);
    EXPECT_EQ(Logged("Winnnnnnnnnnn"), emptyBoard);
    Step(3 * 60);
    EXPECT_EQ(lc.targetValue(), 0);  // the counter stopped at 0
  }
}

INSTANTIATE_TEST_SUITE_P(BoardAtTimeOut, TimeAttackTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "EmptyBoard" : "BallsLeft"; });

// A counting mission and its goal. Missions 1 and 2 have fixed goals of 6 and 5 even though
// numAnimal is 0, while mission 4 takes its goal from numAnimal.
struct MissionCase {
  int mission;
  int numAnimal;
  const char* firstLabel;
  int need;
};

void PrintTo(const MissionCase& c, std::ostream* os) {
  *os << "mission " << c.mission;
}

class MissionCounterTest : public LevelSceneTest,
                           public ::testing::WithParamInterface<MissionCase> {};

TEST_P(MissionCounterTest, CounterReadsValueOverGoalAndWinsOnceOnReachingIt) {
  const MissionCase& c = GetParam();
  AddLevel(1, c.mission).numAnimal = c.numAnimal;
  LevelControl& lc = StartLevel(1);
  EXPECT_EQ(lc.tTargetValue->text(), c.firstLabel);
  EXPECT_EQ(lc.targetNeed, c.need);
  // Every count short of the goal is tried, so a win that comes one too early fails here.
  for (int i = 1; i < c.need; ++i) {
    lc.targetValue(lc.targetValue() + 1);
    EXPECT_FALSE(lc._haveWinner) << i;
  }
  if (c.need >= 2) {
    // For the larger goals this sets the counter back from goal minus one to 2; the label follows
    // the value set, whichever way it moves.
    lc.targetValue(2);
    EXPECT_EQ(lc.tTargetValue->text(), "2/" + std::to_string(c.need));
  }
  lc.targetValue(c.need);
  // Two more targets arrive after the goal, as flying effects under way can do. The label stays at
  // the goal and the win sequence must not start again.
  lc.targetValue(c.need + 1);
  lc.targetValue(c.need + 2);
  EXPECT_EQ(lc.tTargetValue->text(), std::to_string(c.need) + "/" + std::to_string(c.need))
      << "targets arriving after the goal do not push the counter past it";
  EXPECT_TRUE(lc._haveWinner);
  EXPECT_TRUE(lc.isSetWin);
  EXPECT_EQ(lc.endSequences().winSequenceStarts(), 1);
  EXPECT_EQ(Summary("outcome"), "win");
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionCounterTest,
                         ::testing::Values(MissionCase{1, 0, "0/6", 6}, MissionCase{2, 0, "0/5", 5},
                                           MissionCase{4, 3, "0/3", 3}),
                         [](const auto& info) {
                           return "Mission" + std::to_string(info.param.mission);
                         });

// With a goal of 0 the starting count already meets it, so set-up itself leads to the win without
// any target arriving.
TEST_F(LevelControlTest, DragonMissionWithNoDragonsIsWonRightAfterSetUp) {
  AddLevel(1, LevelControl::kMissionRescueDragon).numAnimal = 0;
  LevelControl& lc = StartLevel(1);
  EXPECT_EQ(lc.tTargetValue->text(), "0/0");
  EXPECT_TRUE(lc._haveWinner);
  EXPECT_EQ(lc.endSequences().winSequenceStarts(), 1);
}

// The mission table has no goal for an id outside 1 to 5: the counter shows nothing and no
// count wins such a level.
class UnknownMissionTest : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnknownMissionTest, UnknownMissionSetsNothingUpAndNothingWinsIt) {
  AddLevel(1, GetParam());
  LevelControl& lc = StartLevel(1);
  EXPECT_EQ(lc.targetNeed, 0);
  EXPECT_EQ(lc.targetImage->sprite(), nullptr);
  // A marker text is put in the label, so any write to it by the setter would show.
  lc.tTargetValue->text("as the scene has it");
  for (int value : {0, 1, 50}) lc.targetValue(value);
  // The value is stored even though the label stays untouched and nobody wins.
  EXPECT_EQ(lc.targetValue(), 50);
  EXPECT_EQ(lc.tTargetValue->text(), "as the scene has it");
  EXPECT_FALSE(lc._haveWinner);
  EXPECT_EQ(lc.endSequences().winSequenceStarts(), 0);
}

INSTANTIATE_TEST_SUITE_P(MissionIds, UnknownMissionTest, ::testing::Values(0, 6, -1),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in test names,
                           // so -1 becomes MissionMinus1.
                           return "Mission" + std::string(info.param < 0 ? "Minus" : "") +
                                  std::to_string(info.param < 0 ? -info.param : info.param);
                         });

// ---- Deciding the level --------------------------------------------------------------------

struct DecisionCase {
  // The state before the decision, which call comes first, and how often each ending must have
  // started afterwards. In each case exactly one of the three counts is 1.
  const char* name;
  bool endless;
  bool bought;
  bool winFirst;
  int wins, loseSequences, offers;
  const char* outcome;
};

void PrintTo(const DecisionCase& c, std::ostream* os) {
  *os << c.name;
}

class DecisionTest : public LevelSceneTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionTest, FirstWinOrLoseDecidesAndTheSecondIsIgnored) {
  const DecisionCase& c = GetParam();
  AddLevel(1, LevelControl::kMissionClearTop);
  LevelControl& lc = c.endless ? StartEndless() : StartLevel(1);
  // This is set before the decision because Lose depends on it: shots are offered only in a normal
  // level where none were bought, otherwise the lose sequence starts directly.
  lc.isBoughtBall = c.bought;
  if (c.winFirst) {
    lc.Win();
    lc.Lose();
  } else {
    lc.Lose();
    lc.Win();
  }
  // A further Lose follows in both orders, so a repeated call of the same kind is covered as well
  // as the opposite one.
  lc.Lose();
  EXPECT_EQ(lc.endSequences().winSequenceStarts(), c.wins);
  EXPECT_EQ(lc.endSequences().loseSequenceStarts(), c.loseSequences);
  EXPECT_EQ(lc.endSequences().outOfBallsOffers(), c.offers);
  EXPECT_EQ(Summary("outcome"), c.outcome);
  // The log line belongs to the offer, not to losing as such: it is absent when the lose sequence
  // starts directly.
  EXPECT_EQ(Logged("LOOOOOOSE"), c.offers == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, DecisionTest,
    ::testing::Values(DecisionCase{"WinThenLose", false, false, true, 1, 0, 0, "win"},
                      DecisionCase{"LoseOffersShots", false, false, false, 0, 0, 1, "lose"},
                      DecisionCase{"LoseAfterBuying", false, true, false, 0, 1, 0, "lose"},
                      DecisionCase{"LoseInEndless", true, false, false, 0, 1, 0, "lose"}),
    [](const auto& info) { return std::string(info.param.name); });
