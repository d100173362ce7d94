/*
 * Checks how rows of kind characters become a board: where cells sit, which ones touch, which row
 * counts as deepest, and where the board, camera and shooter parts are placed. Each test builds a
 * level through the shared board scene, then reads the cells and the gameplay control directly.
 * Game mode and level number are static on GameManager, so tests that need them set them before
 * BuildLevel. The shooter parts are read only after a frame has been stepped.
 */
#include <gtest/gtest.h>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/world_point.h"
#include "support/ball_kind_printer.h"
#include "support/board_scene.h"

namespace {
class BoardGridTest : public BoardTest {};

const std::string kFull = "11111111111";
const std::string kEmptyEven = "00000000000";
const std::string kEmptyOdd = "0000000000";

TEST_F(BoardGridTest, CellsSitOnTheHexGridAndOddRowsLackTheLastColumn) {
  BuildLevel({kFull, "2222222222", "33333333333"});
  ASSERT_EQ(gc().listAllBalls.size(), 50u);
  // Columns are 0.5 apart, rows 0.45, and odd rows shift right by 0.25: column 0 is at -2.5 in row
  // 2 but at -2.25 here.
  EXPECT_EQ(Cell(1, 0).boardPosition(), (Vec3{-2.25f, -0.75f, 0}));
  const Vec3 far = Cell(2, 10).boardPosition();
  EXPECT_NEAR(far.x, 2.5f, 1e-5f);
  EXPECT_NEAR(far.y, -1.2f, 1e-5f);
  // An odd row still has a slot at index 10, but it holds null, so a walk over all eleven columns
  // must test the handle.
  EXPECT_FALSE(gc().listAllBalls[1][10]);
  EXPECT_TRUE(gc().listAllBalls[0][10]);
  EXPECT_EQ(Cell(1, 0).x, 0);
  EXPECT_EQ(Cell(1, 0).y, 1);
  // Rows past the level's own are empty and not listed.
  EXPECT_EQ(gc().listEnabledBalls.size(), 32u);
  EXPECT_TRUE(Cell(3, 4).isEmpty);
  EXPECT_EQ(Kind(2, 10), BallSpriteType::b_3);
}

TEST_F(BoardGridTest, NeighboursAreTheTouchingCellsDeepestRowFirst) {
  BuildLevel({kFull});
  const Ball& inner = Cell(2, 5);
  ASSERT_EQ(inner.satelliteBalls.size(), 6u);
  EXPECT_EQ(inner.satelliteBalls.front()->y, 3);
  EXPECT_EQ(inner.satelliteBalls.back()->y, 1);
  EXPECT_EQ(Cell(0, 0).satelliteBalls.size(), 2u);  // the corner: its right and the one below
  EXPECT_EQ(Cell(1, 9).satelliteBalls.size(), 5u);  // odd row end: two above, two below, left
  // (1, 9) is at x = 2.25 and (0, 10) at 2.5, half a column apart in adjacent rows, so they touch.
  EXPECT_TRUE(Ball::CheckIsSatelliteWithBall(Cell(1, 9), Cell(0, 10)));
  EXPECT_FALSE(Ball::CheckIsSatelliteWithBall(Cell(1, 9), Cell(1, 7)));
}

TEST_F(BoardGridTest, ClassicBoardStartsAtItsDeepestRowAndEndlessHigh) {
  std::vector<std::string> rows(8, kEmptyEven);
  for (size_t r = 1; r < rows.size(); r += 2) rows[r] = kEmptyOdd;
  rows[0] = kFull;
  // The single ball in row 7 makes that row the deepest, giving a height of 0.475 * 7 = 3.325.
  rows[7] = "0001000000";
  BuildLevel(rows);
  EXPECT_FLOAT_EQ(board->transform().position().y, 0.475f * 7);
}

TEST_F(BoardGridTest, EndlessBoardStartsAt855) {
  GameManager::gameMode = GameManager::GameModeType::ENDLESS;
  BuildLevel({kFull, "1111111111"}, 3);
  EXPECT_FLOAT_EQ(board->transform().position().y, 8.55f);
}

TEST_F(BoardGridTest, DeepestRowAndBallIgnoreRowZero) {
  BuildLevel({kFull});
  EXPECT_EQ(gc().GetMaxY(), 0);
  // With balls in row 0 only there is no deepest ball, so callers must expect null.
  EXPECT_EQ(gc().GetMaxYBall(), nullptr);
  SetRow(3, "0100000000");
  // Column 1 stays filled and column 2 joins it, so two balls tie for the deepest row.
  SetRow(3, "0110000000");
  EXPECT_EQ(gc().GetMaxY(), 3);
  EXPECT_EQ(gc().GetMaxYBall(), &Cell(3, 1));  // the first listed ball of the deepest row
}

TEST_F(BoardGridTest, EveryKindIsOnAnEmptyBoardAndCoveredColoursAreNotTheirColour) {
  BuildLevel({});
  for (int kind = 0; kind < BallSpriteDefine::kTypeCount; ++kind) {
    EXPECT_TRUE(gc().CheckHaveColorInBoard(ball_kind::FromValue(kind))) << kind;
  }
  SetRow(0, "6");
  EXPECT_FALSE(gc().CheckHaveColorInBoard(BallSpriteType::b_1));
  EXPECT_TRUE(gc().CheckHaveColorInBoard(BallSpriteType::b_6));
}

TEST_F(BoardGridTest, AShortRowLeavesItsMissingCellsEmptyAndSaysWhere) {
  GameManager::curretnLevel = 7;
  BuildLevel({kFull, "22"});
  EXPECT_EQ(Kind(1, 1), BallSpriteType::b_2);
  EXPECT_TRUE(Cell(1, 2).isEmpty);
  EXPECT_TRUE(Cell(1, 9).isEmpty);
  EXPECT_TRUE(Logged("Level 7 row 1 has 2 of its 10 cells"));
}

TEST_F(BoardGridTest, CameraShowsTheSameWidthOnEveryScreen) {
  BuildLevel({});
  const Camera& camera = *Camera::main();
  const float aspect =
      static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight());
  // The orthographic size is half the view height, so multiplying by the aspect gives half the
  // width: 5.85 units are visible across.
  EXPECT_FLOAT_EQ(camera.orthographicSize() * aspect, 2.925f);
}

TEST_F(BoardGridTest, StartPlacesTheShooterPartsAndPreparesTheFirstBall) {
  BuildLevel({kFull}, 2, 5);
  Step();
  EXPECT_EQ(GameManager::gameplayCount, 1);
  EXPECT_FLOAT_EQ(gc().minBoardYPos, kMinBoardY);
  EXPECT_FLOAT_EQ(gc().maxYPos, kMinBoardY - 3.45f);
  EXPECT_EQ(gc().bulletBallPos, (Vec3{0, kShooterY, 0}));
  EXPECT_EQ(gc().directDotList.size(), 16u);
  // The power bar's holder sits under the shooter and is shown.
  const SceneObject& holder = gc().powerBar->transform().parent()->object();
  EXPECT_TRUE(holder.activeSelf());
  EXPECT_NEAR(WorldPointOf(holder).x, 0, 1e-3f);
  EXPECT_NEAR(WorldPointOf(holder).y, kShooterY - 0.217f, 1e-3f);
  WaitUntilReady();
  EXPECT_TRUE(Shot()->object().activeInHierarchy());
  EXPECT_EQ(Shot()->transform().position(), (Vec3{0, kShooterY, 0}));
  // Only row 0 holds balls: the board rests at its lowest height.
  EXPECT_FLOAT_EQ(board->transform().position().y, kMinBoardY);
}
}  // namespace
