#include <gtest/gtest.h>

#include <functional>

#include "platform/core/scene_object.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "support/board_scene.h"

namespace {
// The board of every case: row 0 holds a plain ball at column 5 (x = 0). A shot fired straight
// up touches it from below and settles in its first listed lower neighbour, (1, 4); the cell
// (1, 3) touches that landing cell but not the touched ball, (0, 4) touches both.
class SpecialBallsTest : public BoardTest {
 public:
  using BoardTest::Cell;
  using BoardTest::Kind;
  using BoardTest::Made;
  using BoardTest::ShootAt;
  using BoardTest::Shot;
  using BoardTest::Sounds;
  using BoardTest::WaitForLanding;
  using EngineTest::Step;
  LevelControl& level() const { return lc(); }
  GameplayControl& board() const { return gc(); }

  struct Put {
    int row;
    int column;
    char kind;
  };
  void Build(std::initializer_list<Put> cells, int rowCount = 2, char fill = '0') {
    std::vector<std::string> rows;
    for (int r = 0; r < rowCount; ++r) rows.emplace_back(r % 2 ? 10 : 11, fill);
    rows[0][5] = '5';
    for (const Put& p : cells)
      rows[static_cast<size_t>(p.row)][static_cast<size_t>(p.column)] = p.kind;
    BuildLevel(rows);
    WaitUntilReady();
  }
  // Fires straight up and steps to the frame after the landing, when its clears have run.
  void ShootUp(BallSpriteType kind) {
    WaitUntilReady();
    Shot()->type(kind);
    ShootAt({0, 0, 0});
    WaitForLanding();
    Step();
  }
  void SetOff(int row, int column) {
    Cell(row, column).ActiveSpecialEffect();
    Step();
  }
  bool Empty(int row, int column) const { return Cell(row, column).isEmpty; }
};

struct SpecialCase {
  const char* name;
  std::function<void(SpecialBallsTest&)> run;
};
void PrintTo(const SpecialCase& c, std::ostream* os) {
  *os << c.name;
}

class SpecialCasesTest : public SpecialBallsTest,
                         public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialCasesTest, Case) {
  GetParam().run(*this);
}

const SpecialCase kCases[] = {
    {"ShieldSheltersTheBallsBehindItAndIsCleared",
     [](SpecialBallsTest& t) {
       // Bomb (2,5), shield (2,6); (2,7) touches only the shield, (2,3) is two steps from the bomb.
       t.Build({{2, 5, 'n'}, {2, 6, 'j'}, {2, 7, '1'}, {2, 3, '2'}, {3, 6, '3'}}, 4);
       t.SetOff(2, 5);
       EXPECT_TRUE(t.Empty(2, 6));
       EXPECT_TRUE(t.Empty(2, 5));
       EXPECT_TRUE(t.Empty(2, 3));
       EXPECT_FALSE(t.Empty(2, 7));
       EXPECT_FALSE(t.Empty(3, 6));
       EXPECT_EQ(t.Sounds(AudioClipType::AC_BOMB), 1);
     }},
    {"ProtectedKindsSurviveABomb",
     [](SpecialBallsTest& t) {
       t.Build({{2, 5, 'n'}, {2, 4, 'b'}, {2, 6, 'g'}, {1, 4, 'h'}, {3, 5, 'i'}, {2, 3, '1'}}, 4);
       t.SetOff(2, 5);
       EXPECT_TRUE(ball_kind::IsBird(t.Kind(2, 4)));
       EXPECT_EQ(t.Kind(2, 6), BallSpriteType::b_g);
       EXPECT_EQ(t.Kind(1, 4), BallSpriteType::b_h);
       EXPECT_EQ(t.Kind(3, 5), BallSpriteType::b_i);
       EXPECT_TRUE(t.Empty(2, 3));
       EXPECT_TRUE(t.Empty(2, 5));
     }},
    {"TouchingBombsChain",
     [](SpecialBallsTest& t) {
       // (2,2) is three steps from the first bomb and two from the second.
       t.Build({{2, 5, 'n'}, {2, 4, 'n'}, {2, 2, '1'}}, 4);
       t.SetOff(2, 5);
       EXPECT_TRUE(t.Empty(2, 2));
       EXPECT_TRUE(t.Empty(2, 4));
       EXPECT_EQ(t.Sounds(AudioClipType::AC_BOMB), 2);
     }},
    {"LightningDropsItsRowAndEveryRowBelowAndSetsTheRowAboveOff",
     [](SpecialBallsTest& t) {
       std::initializer_list<SpecialBallsTest::Put> cells = {
           {4, 1, '6'}, {4, 2, 'd'}, {4, 3, '2'}, {5, 3, 'p'}, {5, 4, '1'},
           {6, 4, '2'}, {7, 4, '3'}, {8, 4, '4'}, {9, 4, '1'}, {3, 3, '2'}};
       t.Build(cells, 10);
       t.SetOff(5, 3);
       for (int r = 5; r <= 9; ++r) {
         for (int c = 0; c < 10; ++c) EXPECT_TRUE(t.Empty(r, c)) << r << "," << c;
       }
       EXPECT_EQ(t.Made("falling"), 6);
       EXPECT_EQ(t.Kind(4, 1), BallSpriteType::b_1);
       EXPECT_EQ(t.Kind(4, 2), BallSpriteType::b_d1);
       EXPECT_EQ(t.Kind(4, 3), BallSpriteType::b_2);
       EXPECT_EQ(t.Kind(3, 3), BallSpriteType::b_2);
       EXPECT_EQ(t.Sounds(AudioClipType::AC_LIGHTING_1), 1);
       EXPECT_EQ(t.Made("lightning"), 1);
     }},
    {"AColourShotBesideSameColourClearsItsColourInTheLowestNineRowsAndTheBallWithoutPoints",
     [](SpecialBallsTest& t) {
       t.Build({{1, 3, 'e'}, {0, 9, '2'}, {1, 8, '2'}, {0, 1, '3'}});
       t.ShootUp(BallSpriteType::b_2);
       EXPECT_TRUE(t.Empty(1, 3));
       EXPECT_TRUE(t.Empty(1, 4));
       EXPECT_TRUE(t.Empty(0, 9));
       EXPECT_TRUE(t.Empty(1, 8));
       EXPECT_FALSE(t.Empty(0, 1));
       EXPECT_EQ(t.level().score(), 15);  // three balls of colour 2 at 5 points, none for b_e
       EXPECT_EQ(t.Sounds(AudioClipType::AC_SAME_SOUND), 1);
     }},
    // A full board of eleven rows (0 to 10): the lowest rows are counted up from the deepest.
    {"AColourShotClearsItsKindInTheLowestNineRowsOnly",
     [](SpecialBallsTest& t) {
       t.Build({{10, 5, 'e'}, {1, 0, '2'}, {2, 0, '2'}, {3, 0, '2'}, {10, 0, '2'}}, 11, '1');
       t.ShootUp(BallSpriteType::b_2);  // settles in row 11: rows 3 to 11 are the lowest nine
       EXPECT_TRUE(t.Empty(10, 0));
       EXPECT_TRUE(t.Empty(3, 0));
       EXPECT_FALSE(t.Empty(2, 0));
       EXPECT_FALSE(t.Empty(1, 0));
     }},
    {"SameColourSetOffOnTheBoardClearsTheLowestEightRowsOnly",
     [](SpecialBallsTest& t) {
       t.Build({{10, 5, 'e'}, {1, 0, 'e'}, {2, 0, 'e'}, {3, 0, 'e'}, {4, 0, 'e'}}, 11, '1');
       t.SetOff(10, 5);  // rows 3 to 10 are the lowest eight
       EXPECT_TRUE(t.Empty(10, 5));
       EXPECT_TRUE(t.Empty(4, 0));
       EXPECT_TRUE(t.Empty(3, 0));
       EXPECT_FALSE(t.Empty(2, 0));
       EXPECT_FALSE(t.Empty(1, 0));
     }},
    {"SameColourSetOffOnTheBoardClearsOnlySameColourBalls",
     [](SpecialBallsTest& t) {
       t.Build({{1, 3, 'e'}, {1, 7, 'e'}, {0, 9, '2'}});
       t.SetOff(1, 3);
       EXPECT_TRUE(t.Empty(1, 3));
       EXPECT_TRUE(t.Empty(1, 7));
       EXPECT_FALSE(t.Empty(0, 9));
       EXPECT_FALSE(t.Empty(0, 5));
     }},
    {"PaintTurnsItsColourNeighboursAndRunsNoMatch",
     [](SpecialBallsTest& t) {
       t.Build({{1, 3, 'l'}, {0, 3, '2'}, {1, 2, '3'}, {0, 2, '4'}});
       t.ShootUp(BallSpriteType::b_1);
       EXPECT_EQ(t.Kind(1, 3), BallSpriteType::b_1);
       EXPECT_EQ(t.Kind(0, 3), BallSpriteType::b_1);
       EXPECT_EQ(t.Kind(1, 2), BallSpriteType::b_1);
       EXPECT_EQ(t.Kind(0, 2), BallSpriteType::b_4);  // not beside the paint ball
       EXPECT_TRUE(t.board().listMatchingBalls.empty());
     }},
    {"TheLastShotBesidePaintLosesTheLevel",
     [](SpecialBallsTest& t) {
       // The paint ball runs no matching for the shot, so nothing else would decide the level.
       t.Build({{1, 3, 'l'}, {0, 3, '2'}});
       t.level().numBall(1);
       t.ShootUp(BallSpriteType::b_1);
       EXPECT_EQ(t.level().numBall(), 0);
       EXPECT_EQ(t.Kind(1, 3), BallSpriteType::b_1);
       EXPECT_EQ(t.level().endSequences().outOfBallsOffers(), 1);
     }},
    {"AShotBesidePaintWithShotsLeftDecidesNothing",
     [](SpecialBallsTest& t) {
       t.Build({{1, 3, 'l'}, {0, 3, '2'}});
       t.ShootUp(BallSpriteType::b_1);
       EXPECT_GT(t.level().numBall(), 0);
       EXPECT_FALSE(t.level()._haveWinner);
     }},
    {"ABombShotBesidePaintPaintsNothing",
     [](SpecialBallsTest& t) {
       t.Build({{1, 3, 'l'}, {1, 2, '3'}}, 2);
       t.Cell(0, 5).type(BallSpriteType::b_5);
       t.ShootUp(BallSpriteType::b_n);
       EXPECT_NE(t.Kind(1, 2), BallSpriteType::b_n);
       EXPECT_TRUE(t.board().listMatchingBalls.empty());
       EXPECT_EQ(t.Sounds(AudioClipType::AC_BOMB), 1);
     }},
    {"TheTwoStageBlockCracksThenBreaksAndTheLandingBallScoresEachTime",
     [](SpecialBallsTest& t) {
       t.Build({{1, 3, 'd'}, {0, 3, '3'}, {0, 4, '4'}});  // row 0 holds the block up
       t.ShootUp(BallSpriteType::b_2);
       EXPECT_EQ(t.Kind(1, 3), BallSpriteType::b_d1);
       EXPECT_TRUE(t.Empty(1, 4));
       EXPECT_EQ(t.level().score(), 5);
       t.ShootUp(BallSpriteType::b_3);
       EXPECT_TRUE(t.Empty(1, 3));
       EXPECT_TRUE(t.Empty(1, 4));
       EXPECT_EQ(t.level().score(), 10);
       EXPECT_EQ(t.Sounds(AudioClipType::AC_ICE_BREAK), 2);
     }},
    {"CoveredColoursAreUncoveredByTheNudgeWithIceAndAtTheLandingWithCloud",
     [](SpecialBallsTest& t) {
       t.Build({{0, 4, '7'}, {1, 3, 'm'}});
       t.ShootUp(BallSpriteType::b_1);
       EXPECT_EQ(t.Kind(0, 4), BallSpriteType::b_2);
       EXPECT_EQ(t.Kind(1, 3), BallSpriteType::b_5);
       EXPECT_EQ(t.Sounds(AudioClipType::AC_ICE_BREAK), 1);
       EXPECT_EQ(t.Sounds(AudioClipType::AC_CLOUD_BREAK), 1);
       EXPECT_EQ(t.Made("uncover"), 1);
       EXPECT_EQ(t.Made("shotUncover"), 1);
     }},
    {"ABallReachedByABlastAndTheMatchAfterItScoresOnce",
     [](SpecialBallsTest& t) {
       // The shot lands beside the bomb at (1,3) and completes the group (0,3), (0,4), (1,4); the
       // blast clears the group with points first, the match after it finds the cells empty.
       t.Build({{1, 3, 'n'}, {0, 3, '1'}, {0, 4, '1'}});
       t.ShootUp(BallSpriteType::b_1);
       for (int i = 0; i < 30; ++i) t.Step();
       EXPECT_EQ(t.board().combo, 1);
       // Bomb, (0,3), (0,4), the landing ball and the touched ball, at combo 0.
       EXPECT_EQ(t.Sounds(AudioClipType::AC_BREAK), 5);
       EXPECT_EQ(t.Made("number"), 5);
       EXPECT_EQ(t.level().score(), 25);
       EXPECT_EQ(t.board().power(), 25);
     }},
    // The bomb at (2,5) reaches (4,5) but not the lightning ball at (4,1), whose row (4,5) is in:
    // (4,5) is paid once, by the blast or by falling, whichever sets it off first.
    {"ABallReachedByABlastThenLightningIsPaidOnceByTheBlast",
     [](SpecialBallsTest& t) {
       t.Build({{2, 5, 'n'}, {4, 1, 'p'}, {4, 5, '1'}}, 5);
       t.Cell(2, 5).ActiveSpecialEffect();
       t.Cell(4, 1).ActiveSpecialEffect();
       for (int i = 0; i < 5; ++i) t.Step();
       EXPECT_TRUE(t.Empty(4, 5));
       EXPECT_EQ(t.Made("number"), 3);   // the bomb, (0,5) and (4,5)
       EXPECT_EQ(t.Made("falling"), 1);  // the lightning ball only
     }},
    {"ABallReachedByLightningThenABlastIsPaidOnceByFalling",
     [](SpecialBallsTest& t) {
       t.Build({{2, 5, 'n'}, {4, 1, 'p'}, {4, 5, '1'}}, 5);
       t.Cell(4, 1).ActiveSpecialEffect();
       t.Cell(2, 5).ActiveSpecialEffect();
       for (int i = 0; i < 5; ++i) t.Step();
       EXPECT_TRUE(t.Empty(4, 5));
       EXPECT_EQ(t.Made("number"), 2);   // the bomb and (0,5)
       EXPECT_EQ(t.Made("falling"), 2);  // the lightning ball and (4,5)
     }},
    {"APowerBallLandingBesideABombSetsItOffOnce",
     [](SpecialBallsTest& t) {
       t.Build({{1, 3, 'n'}});
       t.Shot()->type(BallSpriteType::b_power);
       t.Shot()->power = 0;  // settles at its first contact
       t.ShootAt({0, 0, 0});
       t.WaitForLanding();
       t.Step();
       EXPECT_TRUE(t.Empty(1, 3));
       EXPECT_EQ(t.Sounds(AudioClipType::AC_BOMB), 1);
       EXPECT_EQ(t.Made("explosion") + t.Made("shotExplosion"),
                 2);  // the bomb's and the power blast's
     }},
    {"ClearingAnEmptiedCellAgainShowsNothing",
     [](SpecialBallsTest& t) {
       t.Build({{0, 3, '1'}});
       t.Cell(0, 3).Clear(0, true);
       t.Cell(0, 3).Clear(0.02f, true);
       for (int i = 0; i < 5; ++i) t.Step();
       EXPECT_EQ(t.Sounds(AudioClipType::AC_BREAK), 1);
       EXPECT_EQ(t.Made("number"), 1);
       EXPECT_EQ(t.Made("burst"), 1);
       EXPECT_EQ(t.level().score(), 5);
       EXPECT_EQ(t.board().power(), 5);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, SpecialCasesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
