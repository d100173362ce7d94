/*
 * Plays shots against small hand-written boards and checks where the ball settles, what it clears
 * and what it leaves alone. A test builds a level, loads a ball of a chosen kind or power, and
 * then either lets it fly until it lands or places it and calls OnTriggerEnter() itself for an
 * exact contact. Results are read from the board cells, the log and the sound counts. Ball removal
 * and power blasts take effect in later frames, so those tests step on before checking them.
 */
#include "play/balls/bullet_ball.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "play/balls/ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "support/board_scene.h"

namespace {
class BulletBallTest : public BoardTest {
 protected:
  // Rows 0..last with only the given cells filled (row, column, level character).
  struct Put {
    int row;
    int column;
    char kind;
  };
  static std::vector<std::string> Rows(int count, std::initializer_list<Put> cells) {
    std::vector<std::string> rows;
    // Even rows have 11 cells and odd rows 10, and '0' marks an empty one. The shape must match
    // the board's, since neighbours are worked out across rows of different length.
    for (int r = 0; r < count; ++r) rows.emplace_back(r % 2 ? 10 : 11, '0');
    for (const Put& p : cells)
      rows[static_cast<size_t>(p.row)][static_cast<size_t>(p.column)] = p.kind;
    return rows;
  }
  void ShootStraightUp(BallSpriteType kind) {
    WaitUntilReady();
    // Set after the wait, so that the ball about to be fired gets the type.
    Shot()->type(kind);
    ShootAt({0, 0, 0});
  }
  int CellsOfKind(BallSpriteType kind) const {
    int count = 0;
    for (const auto& row : gc().listAllBalls) {
      // Null cells are skipped. Balls in flight are not in the board's list, so a shot counts here
      // once it has settled.
      for (const auto& cell : row) count += cell && cell->type() == kind;
    }
    return count;
  }
};

struct GrowCase {
  int hitRow;
  size_t rowsAfter;
};
void PrintTo(const GrowCase& c, std::ostream* os) {
  *os << "row " << c.hitRow;
}

class BoardGrowthTest : public BulletBallTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(BoardGrowthTest, TouchingTheSecondToLastRowAddsARow) {
  // The board starts with 50 rows, 0 to 49. A shot touching row 48 settles in row 49, the last,
  // and row 50 is added; one touching row 47 settles in row 48 and adds nothing.
  const int row = GetParam().hitRow;
  // Column 5 of an even row and column 4 of an odd row sit on x = 0 and x = -0.25.
  BuildLevel(Rows(row + 1, {{0, 5, '1'}, {row, row % 2 ? 4 : 5, '2'}}));
  ShootStraightUp(BallSpriteType::b_3);
  WaitForLanding();
  EXPECT_EQ(gc().listAllBalls.size(), GetParam().rowsAfter);
  if (GetParam().rowsAfter == 51) {
    EXPECT_TRUE(Logged(" List all ball : 51"));
    EXPECT_EQ(gc().listAllBalls[50].size(), 11u);
    EXPECT_EQ(Cell(50, 0).y, 50);
    EXPECT_NEAR(Cell(50, 0).boardPosition().y, -0.45f * 50 - 0.3f, 1e-4f);
    // The old last row must also be linked to the new one: two neighbours beside, two above and
    // now two below.
    EXPECT_EQ(Cell(49, 4).satelliteBalls.size(), 6u);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardGrowthTest,
                         ::testing::Values(GrowCase{48, 51}, GrowCase{47, 50}),
                         [](const auto& info) {
                           return "HitRow" + std::to_string(info.param.hitRow);
                         });

TEST_F(BulletBallTest, ABubbleIsPoppedAndTheShotFliesOn) {
  BuildLevel(Rows(3, {{0, 4, '1'}, {0, 5, '1'}, {0, 6, '1'}, {2, 5, 'a'}}));
  ShootStraightUp(BallSpriteType::b_2);
  WaitForLanding();
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_a), 0);
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_2), 1);
  // One touch for the bubble and one for the ball that finally stops the shot.
  EXPECT_EQ(Sounds(AudioClipType::AC_TOUCH_BALL), 2);
  EXPECT_FALSE(gc().CellAt(2, 5)->type() == BallSpriteType::b_a);
}

TEST_F(BulletBallTest, APowerBallClearsTenBallsPassesProtectedOnesAndSettlesAtTheEleventh) {
  // A column on x = 0: one cell per even row, two per odd row; row 6 holds a bird.
  std::vector<Put> cells;
  // From below, the balls passed number 2 (row 7), 2 (row 5), 1 (row 4), 2 (row 3), 1 (row 2) and
  // 2 (row 1), ten in all. The bird in row 6 is passed without being counted, and the ball in row
  // 0 is the eleventh.
  for (int r = 0; r <= 7; ++r) {
    if (r % 2) {
      cells.push_back({r, 4, '1'});
      cells.push_back({r, 5, '2'});
    } else {
      cells.push_back({r, 5, r == 6 ? 'b' : '3'});
    }
  }
  // Rows() takes an initializer list, which cannot be made from a vector filled at run time, so
  // the cells are placed by hand.
  std::vector<std::string> rows = Rows(8, {});
  for (const Put& p : cells)
    rows[static_cast<size_t>(p.row)][static_cast<size_t>(p.column)] = p.kind;
  BuildLevel(rows);
  WaitUntilReady();
  gc().power(1001);
  // The loaded ball turns into a power ball while the game steps, not in the call that sets the
  // power.
  Step(2);
  ASSERT_EQ(Shot()->type(), BallSpriteType::b_power);
  ShootAt({0, 0, 0});
  WaitForLanding();
  // Landing in this very frame: the power blast's clears wait for the next.
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_power), 1);
  EXPECT_FALSE(Logged("Destro if is power hit on board"));
  EXPECT_EQ(Sounds(AudioClipType::AC_POWER_SHOT), 1);
  Step(2);
  EXPECT_TRUE(ball_kind::IsBird(Kind(6, 5)));
  // Row 1 is left out because the power ball itself settles there, below the ball of row 0.
  for (int r = 2; r <= 7; ++r) {
    if (r == 6) continue;
    if (r % 2) {
      EXPECT_TRUE(Cell(r, 4).isEmpty) << r;
      EXPECT_TRUE(Cell(r, 5).isEmpty) << r;
    } else {
      EXPECT_TRUE(Cell(r, 5).isEmpty) << r;
    }
  }
  EXPECT_EQ(lc().score(), 0);
}

TEST_F(BulletBallTest, AShieldTakesAllPowerAndIsCleared) {
  BuildLevel(Rows(5, {{0, 4, '1'}, {0, 5, '1'}, {0, 6, '1'}, {2, 5, 'j'}, {4, 5, '2'}}));
  WaitUntilReady();
  gc().power(1001);
  Step(2);
  ShootAt({0, 0, 0});
  WaitForLanding();
  // Passed the ball of row 4, lost its power on the shield, settled at row 0.
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_power), 1);
  // Both cells lie equally near below the ball of column 5, so either is accepted.
  EXPECT_TRUE(Kind(1, 4) == BallSpriteType::b_power || Kind(1, 5) == BallSpriteType::b_power);
  Step(2);
  EXPECT_TRUE(Cell(2, 5).isEmpty);
  EXPECT_TRUE(Cell(4, 5).isEmpty);
}

TEST_F(BulletBallTest, AFanSwallowsTheShot) {
  BuildLevel(Rows(1, {{0, 4, '1'}, {0, 5, 'k'}, {0, 6, '1'}}));
  ShootStraightUp(BallSpriteType::b_2);
  WaitForLanding();
  EXPECT_EQ(Made("fanSpiral"), 1);
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_2), 0);
  EXPECT_TRUE(Logged("Destro if hit fan"));
  // The fan stays on the board; it is the shot alone that goes.
  EXPECT_EQ(Kind(0, 5), BallSpriteType::b_k);
}

TEST_F(BulletBallTest, OfTwoEqualEmptyNeighboursTheFirstListedIsTaken) {
  // Straight up under the ball of column 5: its two lower neighbours are equally near.
  BuildLevel(Rows(1, {{0, 4, '1'}, {0, 5, '1'}, {0, 6, '1'}}));
  ShootStraightUp(BallSpriteType::b_2);
  WaitForLanding();
  // A tie goes to the front of satelliteBalls, so the order in which neighbours are linked is part
  // of the game's behaviour.
  const Ball& first = *Cell(0, 5).satelliteBalls.front();
  EXPECT_EQ(first.y, 1);
  EXPECT_EQ(first.type(), BallSpriteType::b_2);
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_2), 1);
}

TEST_F(BulletBallTest, APlainShotAtTheCeilingWithRowZeroFullIsLost) {
  BuildLevel({"11111111111"});
  ShootStraightUp(BallSpriteType::b_2);
  // The handle turns false once its object is destroyed, so it can be tested after the ball is
  // gone.
  Handle<SceneObject> flying = Shot()->object();
  Shot()->OnTriggerEnter(*SceneObject::Find("Ceiling"));
  Step();
  EXPECT_FALSE(flying);
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_2), 0);
  EXPECT_TRUE(Logged("Destro if hit on board"));
}

TEST_F(BulletBallTest, APowerShotAtTheCeilingBlastsAroundTheNearestEmptyTopCell) {
  BuildLevel({"11110111111", "2222222222"});
  WaitUntilReady();
  gc().power(1001);
  Step(2);
  ShootAt({0, 0, 0});
  BulletBall& shot = *Shot();
  // The one gap in row 0 is column 4, left of x = 0, so the shot has to be drawn to it.
  shot.rig2D->MovePosition({0, 4});
  shot.OnTriggerEnter(*SceneObject::Find("Ceiling"));
  Step(2);
  EXPECT_TRUE(Logged("Destro if is power hit on board"));
  EXPECT_TRUE(Cell(0, 4).isEmpty);
  EXPECT_TRUE(Cell(0, 3).isEmpty);
  EXPECT_TRUE(Cell(0, 5).isEmpty);
  // Cell (0, 4) borders columns 3 and 4 of the odd row below, so the blast reaches these two and
  // both sides, but not (0, 2).
  EXPECT_TRUE(Cell(1, 3).isEmpty);
  EXPECT_TRUE(Cell(1, 4).isEmpty);
  EXPECT_FALSE(Cell(0, 2).isEmpty);
}

TEST_F(BulletBallTest, InEndlessModeTheCeilingCatchesNothing) {
  BuildLevel({"11110111111"}, 3);
  WaitUntilReady();
  Shot()->type(BallSpriteType::b_2);
  ShootAt({0, 0, 0});
  Handle<SceneObject> flying = Shot()->object();
  Shot()->OnTriggerEnter(*SceneObject::Find("Ceiling"));
  Step();
  EXPECT_TRUE(flying);
  // The gap was free to take, so its staying empty shows that the ceiling was ignored, not that
  // room was lacking.
  EXPECT_TRUE(Cell(0, 4).isEmpty);
}
// A shot meeting a ball settles in the empty neighbour nearest to where it touched: beside the
// ball when it grazes a side, below it when it comes from underneath.
struct GrazeCase {
  const char* name;
  Vec2 offset;  // of the shot from the touched ball (0, 5) at contact
  int row, column;
};
void PrintTo(const GrazeCase& c, std::ostream* os) {
  *os << c.name;
}

class GrazeTest : public BulletBallTest, public ::testing::WithParamInterface<GrazeCase> {};

TEST_P(GrazeTest, TheShotSettlesBesideTheSideItTouched) {
  const GrazeCase& c = GetParam();
  BuildLevel(Rows(1, {{0, 5, '1'}}));
  ShootStraightUp(BallSpriteType::b_2);
  // The left graze at (-0.44, -0.08) is about 0.1 from the cell beside, at (-0.5, 0), and about
  // 0.4 from the one below left, so it goes beside.
  Shot()->rig2D->MovePosition(CellWorld(0, 5).xy() + c.offset);
  // Called directly, so the contact is exactly at the given offset; the ball is on the board when
  // the call returns.
  Shot()->OnTriggerEnter(Cell(0, 5).object());
  EXPECT_EQ(Kind(c.row, c.column), BallSpriteType::b_2);
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_2), 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, GrazeTest,
                         ::testing::Values(GrazeCase{"GrazingTheLeftSide", {-0.44f, -0.08f}, 0, 4},
                                           GrazeCase{"GrazingTheRightSide", {0.44f, -0.08f}, 0, 6},
                                           GrazeCase{"FromBelowLeft", {-0.18f, -0.4f}, 1, 4},
                                           GrazeCase{"FromBelowRight", {0.18f, -0.4f}, 1, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// With all six neighbours of the touched ball taken, the shot settles in the empty cell nearest
// to it in the touched ball's row or the two below; with none free there it is discarded.
TEST_F(BulletBallTest, WithEveryNeighbourTakenTheShotSettlesInTheNearestFreeCellBelow) {
  BuildLevel({"11111111111", "2222222222", "33333333333"});
  ShootStraightUp(BallSpriteType::b_4);
  // Rows 0 to 2 are full, so row 3 is the first with room. The small shift makes (3, 7) the
  // nearest cell without placing the shot exactly on it.
  Shot()->rig2D->MovePosition(CellWorld(3, 7).xy() + Vec2{0.05f, 0});
  Shot()->OnTriggerEnter(Cell(1, 4).object());
  EXPECT_EQ(Kind(3, 7), BallSpriteType::b_4);
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_4), 1);
  EXPECT_FALSE(Logged("Chiu thoi meo fix duoc"));
}

TEST_F(BulletBallTest, WithNoFreeCellInThoseRowsTheShotIsDiscarded) {
  // The touched row 1 and the two below it, 2 and 3, are full. Row 4 has room but lies outside the
  // search.
  BuildLevel({"11111111111", "2222222222", "33333333333", "4444444444"});
  ShootStraightUp(BallSpriteType::b_5);
  Handle<SceneObject> flying = Shot()->object();
  Shot()->rig2D->MovePosition(CellWorld(1, 4).xy() + Vec2{0, -0.45f});
  Shot()->OnTriggerEnter(Cell(1, 4).object());
  // Read before the step, so this is the value the contact itself set.
  EXPECT_FLOAT_EQ(gc().clearAllMatchedTimer, 0.1f) << "the drop check still runs";
  Step();
  EXPECT_FALSE(flying);
  EXPECT_EQ(CellsOfKind(BallSpriteType::b_5), 0);
  EXPECT_TRUE(Logged("Chiu thoi meo fix duoc"));
}
}  // namespace
