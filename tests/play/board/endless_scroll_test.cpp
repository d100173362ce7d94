// Endless mode's creeping board with a fixed seed: the speed tiers, recycled rows that keep their
// objects and the hexagonal pattern, the random row kinds, and the loss line.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "play/balls/ball.h"
#include "play/board/endless_board_test.h"
#include "play/board/endless_kinds.h"

namespace {
constexpr float kRestY = 1.75f;
constexpr float kRowPitch = 0.45f;
constexpr const char* kEmptyRow = "00000000000";

bool NeverInNewRows(BallSpriteType kind) {
  return kind == BallSpriteType::b_0 || kind == BallSpriteType::b_5 ||
         kind == BallSpriteType::b_p || kind == BallSpriteType::b_power ||
         ball_kind::IsProtected(kind);
}
constexpr int kDraws = 200000;

// How often each kind comes up in kDraws draws.
std::map<BallSpriteType, int> Tally(BallSpriteType (*draw)()) {
  std::map<BallSpriteType, int> seen;
  for (int i = 0; i < kDraws; ++i) ++seen[draw()];
  return seen;
}
}  // namespace

class EndlessScrollTest : public EndlessBoardTest {
 protected:
  float DeepestY() const { return gc().GetMaxYBall()->worldPosition().y; }
  // How far the board sinks in one frame.
  float OneFrameDrop() {
    const float before = BoardY();
    Step();
    return before - BoardY();
  }
  size_t LiveObjects() {
    size_t live = 0;
    for (const auto& object : world().objects()) live += !object->destroyPending();
    return live;
  }
  // Every row holds cells of its own index at one height, one pitch under the row above, and
  // neighbouring rows alternate between 11 unshifted and 10 shifted cells.
  void ExpectGridIntact() {
    ASSERT_EQ(gc().listAllBalls.size(), 50u);
    for (int row = 0; row < 50; ++row) {
      const float y = Cell(row, 0).boardPosition().y;
      const bool shifted = std::abs(Cell(row, 0).boardPosition().x + 2.25f) < 1e-3f;
      int cells = 0;
      for (const Handle<Ball>& cell : gc().listAllBalls[static_cast<size_t>(row)]) {
        if (!cell) continue;
        ++cells;
        ASSERT_EQ(cell->y, row);
        ASSERT_NEAR(cell->boardPosition().y, y, 1e-3f) << "row " << row;
      }
      ASSERT_EQ(cells, shifted ? 10 : 11) << "row " << row;
      if (row == 0) continue;
      ASSERT_NEAR(Cell(row - 1, 0).boardPosition().y - y, kRowPitch, 1e-3f) << "row " << row;
      const bool aboveShifted = std::abs(Cell(row - 1, 0).boardPosition().x + 2.25f) < 1e-3f;
      ASSERT_NE(shifted, aboveShifted) << "row " << row;
    }
  }
  // A cell's neighbours are exactly the cells less than 0.6 away.
  void ExpectNeighboursTrue(int lastRow) {
    for (int row = 0; row <= lastRow; ++row) {
      for (const Handle<Ball>& cell : gc().listAllBalls[static_cast<size_t>(row)]) {
        if (!cell) continue;
        std::set<const Ball*> near;
        for (const auto& cells : gc().listAllBalls) {
          for (const Handle<Ball>& other : cells) {
            const float d =
                other ? (other->boardPosition().xy() - cell->boardPosition().xy()).Length() : 9;
            if (other && other.get() != cell.get() && d < 0.6f) near.insert(other.get());
          }
        }
        std::set<const Ball*> listed;
        for (const Handle<Ball>& n : cell->satelliteBalls) listed.insert(n.get());
        ASSERT_EQ(listed, near) << "row " << row << " column " << cell->x;
      }
    }
  }
};

TEST_F(EndlessScrollTest, FallsFastUntilTheDeepestRowRestsThenCreepsFasterEveryFortyRows) {
  BuildEndless();
  EXPECT_FLOAT_EQ(BoardY(), 8.55f);
  EXPECT_NEAR(DeepestY(), 1.95f, 1e-4f);  // row 14
  int fastFrames = 0;
  while (DeepestY() > kRestY && fastFrames < 50) {
    ASSERT_NEAR(OneFrameDrop(), 0.02f, 1e-5f);
    ++fastFrames;
  }
  EXPECT_NEAR(fastFrames, 10, 1);
  const struct {
    int rowsScrolled;
    float step;
  } tiers[] = {{0, 0.001f}, {39, 0.001f}, {40, 0.002f}, {79, 0.002f}, {80, 0.003f}, {200, 0.006f}};
  for (const auto& tier : tiers) {
    gc().EndlessModeUpdateBoardCount = tier.rowsScrolled;
    EXPECT_NEAR(OneFrameDrop(), tier.step, 2e-5f) << tier.rowsScrolled << " rows scrolled";
  }
}

// With only row 1 left the deepest ball stays above its rest for 300 frames: 6 units at 0.02,
// which scroll in 13 full rows of new kinds, one at a time, about one every 22.5 frames.
TEST_F(EndlessScrollTest, AtTheFastSpeedEachRecycledRowCountsOnceAndComesInFull) {
  BuildEndless();
  for (int row = 2; row < 15; ++row) SetRow(row, kEmptyRow);
  int previous = 0;
  for (int frame = 1; frame <= 300; ++frame) {
    Step();
    const int count = gc().EndlessModeUpdateBoardCount;
    ASSERT_LE(count - previous, 1) << "frame " << frame;
    if (count > previous) {
      EXPECT_NEAR(frame, 22.5 * count, 1.0) << "row " << count;
    }
    previous = count;
  }
  EXPECT_EQ(gc().EndlessModeUpdateBoardCount, 13);
  EXPECT_EQ(gc().GetMaxYBall()->y, 14);  // the old row 1, thirteen rows further down the grid
  for (int row = 0; row < 13; ++row) {
    for (const Handle<Ball>& cell : gc().listAllBalls[static_cast<size_t>(row)]) {
      if (!cell) continue;
      EXPECT_FALSE(NeverInNewRows(cell->type()))
          << "row " << row << ": " << BallSpriteDefine::TypeName(cell->type());
      EXPECT_TRUE(GameplayControl::Contains(gc().listEnabledBalls, cell.get()));
    }
  }
  ExpectGridIntact();
  ExpectNeighboursTrue(48);
}

// 500 rows through the grid: the same objects all along, the rows still a hexagonal grid,
// the neighbours of the recycled rows right, and every ball listed once.
TEST_F(EndlessScrollTest, FiveHundredRecycledRowsReuseTheirObjects) {
  BuildEndless(NAN);
  Step(60);  // the first shot ball is made
  const size_t objectsBefore = LiveObjects();
  const int cellsMade = Made("ball");
  // Each frame the scroll finds the board a row pitch below the last recycle, as if it had sunk
  // that far, and recycles a row; the board itself stays clear of the shooter.
  for (int i = 0; i < 500; ++i) {
    gc().currentBoardY += kRowPitch;
    Step();
  }
  EXPECT_GE(gc().EndlessModeUpdateBoardCount, 500);
  EXPECT_EQ(LiveObjects(), objectsBefore);
  EXPECT_EQ(Made("ball"), cellsMade);
  ExpectGridIntact();
  ExpectNeighboursTrue(48);
  std::set<const Ball*> listed;
  for (const Handle<Ball>& ball : gc().listEnabledBalls) {
    ASSERT_TRUE(ball);
    EXPECT_NE(ball->type(), BallSpriteType::b_0);
    EXPECT_TRUE(listed.insert(ball.get()).second) << "listed twice";
  }
  EXPECT_EQ(listed.size(), 525u);  // every row has come round at least once: all 525 cells are full
                                   // every row has come round at least once: all cells are full
}

// The deepest row starts at 1.95 and sinks 0.02 a frame: 1.93, 1.91, 1.89. The frame after it
// passed the line at 1.9 ends the game, and from then on the board stands still.
TEST_F(EndlessScrollTest, TheDeepestBallPassingTheLossLineEndsTheGameOnce) {
  BuildEndless(1.9f);
  int frames = 0;
  while (lc().endSequences().loseSequenceStarts() == 0 && frames < 20) {
    EXPECT_FALSE(gc().endGame);
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 4);
  EXPECT_TRUE(gc().endGame);
  EXPECT_NEAR(DeepestY(), 1.89f, 1e-4f);
  const float stoppedAt = BoardY();
  Step(120);
  EXPECT_EQ(BoardY(), stoppedAt);
  EXPECT_EQ(lc().endSequences().loseSequenceStarts(), 1);
  EXPECT_EQ(lc().endSequences().outOfBallsOffers(), 0);
}

// 200,000 cells: a colour b_1 to b_4 with 0.2325 each, every other unprotected kind from b_6 to
// b_n with 0.005 (standard error 0.00016), and nothing else.
TEST(EndlessKinds, RowCellsAreMostlyFourColoursAndNeverProtected) {
  Random::Seed(3);
  const auto seen = Tally(endless_kinds::RandomRowKind);
  for (const auto& [kind, count] : seen) {
    const double share = count / double(kDraws);
    ASSERT_FALSE(NeverInNewRows(kind)) << BallSpriteDefine::TypeName(kind);
    EXPECT_NEAR(share, ball_kind::IsColour(kind) ? 0.2325 : 0.005,
                ball_kind::IsColour(kind) ? 0.004 : 0.0008)
        << BallSpriteDefine::TypeName(kind);
  }
  EXPECT_EQ(seen.size(), 18u);  // four colours and fourteen other kinds
}

// Dragons: a colour with 0.02 (0.005 each); b_c, b_d and b_d1 take the protected draws as well:
// 0.98 × (1 + 8 / 3) / 22 = 0.1633 each; the eleven other kinds 0.98 / 22 = 0.0445 each.
TEST(EndlessKinds, DragonsCarryNoProtectedKindAndNoLightning) {
  Random::Seed(4);
  const auto seen = Tally(endless_kinds::RandomDragonKind);
  for (const auto& [kind, count] : seen) {
    ASSERT_FALSE(NeverInNewRows(kind)) << BallSpriteDefine::TypeName(kind);
    const bool redrawn =
        kind == BallSpriteType::b_c || kind == BallSpriteType::b_d || kind == BallSpriteType::b_d1;
    const double expected = ball_kind::IsColour(kind) ? 0.005 : redrawn ? 0.1633 : 0.0445;
    EXPECT_NEAR(count / double(kDraws), expected, 0.004) << BallSpriteDefine::TypeName(kind);
  }
  EXPECT_EQ(seen.size(), 18u);
}
