#include "scenes/play_layout.h"

#include <gtest/gtest.h>

namespace {
using namespace play_layout;

struct ScreenShape {
  const char* name;
  float width;
  float height;
};

void PrintTo(const ScreenShape& shape, std::ostream* os) {
  *os << shape.width << "x" << shape.height;
}

class PlayLayoutOnScreen : public ::testing::TestWithParam<ScreenShape> {};

// Things that must hold on every screen shape: nothing cut off, nothing overlapping.
TEST_P(PlayLayoutOnScreen, KeepsTheBandsApartAndInsideTheView) {
  const ScreenShape shape = GetParam();
  const PlayPositions p = PositionsFor(shape.width, shape.height);
  const float top = p.halfHeight;
  const float bottom = -p.halfHeight;
  const float topBandBottom = top - kTopBandHeight * p.worldPerReference;

  // Row 0 at the board's lowest height sits just under the top band.
  EXPECT_LE(p.minBoardY - kRowZeroTopBelowBoard, topBandBottom + 1e-4f);
  // Its star markers (a square picture) show whole under the band.
  const float starTop =
      p.minBoardY - kRowZeroCentreBelowBoard + kStarMarkerAboveCentre + kStarMarkerWidth / 2;
  EXPECT_LE(starTop, topBandBottom);
  // The aiming band is not empty, and the deepest ball rests inside it.
  EXPECT_GT(p.restY, kAimBandBottom);
  EXPECT_LT(p.restY, p.minBoardY);
  // The shooter's ball lies wholly under the aiming band.
  EXPECT_LT(p.shooter.y + kBallRadius, kAimBandBottom);
  // The side row (next ball, swap, boosters) stays clear of the jars' tops.
  const float jarHeight = kJarHeight;
  const float jarTop = p.jarRow.y + jarHeight / 2;
  const float sideButtonHalf = kBoosterButtonSize * p.worldPerReference / 2;
  EXPECT_LT(jarTop, p.boosters[0].y - sideButtonHalf);
  EXPECT_LT(jarTop, p.shooter.y - kPowerBarBelowShot - kPowerBarSize.y * p.worldPerReference / 2);
  // Jars stand inside the view, over the margin kept for a phone's gesture bar.
  EXPECT_NEAR(p.jarRow.y - jarHeight / 2, bottom + kSafeBottomMargin, 1e-4f);
  // A jar's rising number (from 0.5 above its origin, 1 unit up, fading as it goes) has faded
  // to a tenth before its digits reach the booster buttons.
  const float jarOrigin = p.jarRow.y - kJarOriginBelowCentre;
  EXPECT_GT(jarOrigin + 0.5f, p.jarRow.y - jarHeight / 2) << "it starts inside the jar";
  EXPECT_LT(jarOrigin + 0.5f + 0.9f + kScoreDigitHeight / 2, p.boosters[0].y - sideButtonHalf);
  EXPECT_LE(kJarPitch * 2 + kJarWidth / 2, kVisibleHalfWidth + 1e-4f);
  // The endless loss line lies between the shooter and the resting board.
  EXPECT_GT(p.lossLineY, p.shooter.y + kBallRadius);
  EXPECT_LT(p.lossLineY, p.restY);
  // Side widgets do not overlap each other or the shooter.
  const float swapHalf = kSwapButtonSize * p.worldPerReference / 2;
  EXPECT_LT(p.swapButton.x + swapHalf, p.nextBall.x - kBallRadius * kNextBallScale);
  EXPECT_LT(p.nextBall.x + kBallRadius * kNextBallScale, p.shooter.x - kBallRadius);
  EXPECT_GT(p.boosters[0].x - sideButtonHalf, p.shooter.x + kBallRadius);
  EXPECT_LE(p.boosters[2].x + sideButtonHalf, kVisibleHalfWidth + 1e-4f);
  EXPECT_LT(p.boosters[0].x + sideButtonHalf, p.boosters[1].x - sideButtonHalf);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayLayoutOnScreen,
                         ::testing::Values(ScreenShape{"9x16", 1080, 1920},
                                           ScreenShape{"9x19_5", 1080, 2340},
                                           ScreenShape{"3x4", 1080, 1440},
                                           ScreenShape{"small_9x16", 540, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayLayout, DesignScreenUsesTheDesignHeights) {
  const PlayPositions p = PositionsFor(1080, 1920);
  EXPECT_FLOAT_EQ(p.halfHeight, 5.2f);
  EXPECT_FLOAT_EQ(p.minBoardY, kDesignMinBoardY);
  EXPECT_NEAR(p.restY, 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(p.shooter.y, kDesignShooterY);
}

TEST(PlayLayout, TallScreenGivesMoreRoomToAimAndShortScreenSqueezesIt) {
  const PlayPositions tall = PositionsFor(1080, 2340);
  EXPECT_NEAR(tall.halfHeight, 6.3375f, 1e-4f);
  // The board hangs from the band (no empty strip above it) and the shooter stands as far above
  // the bottom edge as on the design screen.
  EXPECT_NEAR(tall.minBoardY, kDesignMinBoardY + (tall.halfHeight - kDesignHalfHeight), 1e-4f);
  EXPECT_NEAR(tall.shooter.y, kDesignShooterY - (tall.halfHeight - kDesignHalfHeight), 1e-4f);
  EXPECT_LT(tall.jarRow.y, -5.5f);  // the jars follow the bottom edge

  const PlayPositions wide = PositionsFor(1080, 1440);
  EXPECT_NEAR(wide.halfHeight, 3.9f, 1e-4f);
  EXPECT_LT(wide.minBoardY, 3.2f);
  EXPECT_GT(wide.shooter.y, -2.1f);
}
}  // namespace
