#pragma once
// Every position of the play scene in one place.
//
// World units, y up. The play camera always shows x from -2.925 to 2.925; its half-height follows
// the screen's shape (9:16 gives 5.2, 9:19.5 gives 6.34, 3:4 gives 3.9). The layout is designed
// for 9:16. On every shape the top band (score, mission, pause) stays glued to the top edge with
// the board's ceiling right under it, and the jar row stands on the bottom edge with a margin
// kept free for a phone's gesture bar; the shooter's row stands a fixed height above the bottom.
// So taller phones get more room to aim between the board and the shooter, and a 3:4 screen
// squeezes that room, never cutting anything.
//
// Interface sizes are reference units of the 1080 x 1920 canvas.

#include "platform/base/math.h"
#include "platform/render/frame_renderer.h"

namespace play_layout {

// ---- Fixed geometry of play ----------------------------------------------------------------

inline constexpr float kVisibleHalfWidth = 2.925f;
inline constexpr float kDesignHalfHeight = 5.2f;  // 9:16
// Where the shot ball's centre meets a side wall.
inline constexpr float kWallLine = 2.7852f;
// The shot ball's trigger radius (a little smaller than the drawn ball, so shots slip past
// neighbours as players expect).
inline constexpr float kShotRadius = 0.2f;
inline constexpr float kWallThickness = 1.0f;
inline constexpr float kWallHeight = 40.0f;
// Falling balls bounce off solid walls at the screen's edges, so every one ends in a jar.
inline constexpr float kCatchWallInnerX = kVisibleHalfWidth;
// Falling balls pass through each other (solid colliders of one group).
inline constexpr int kFallingBallGroup = 1;
// The ceiling: a trigger box above row 0, on the board object (row 0's centres are 0.3 below
// the board's origin).
inline constexpr Vec2 kCeilingCentre{0, 0.5f};
inline constexpr Vec2 kCeilingSize{6.0f, 1.0f};
// Row 0: 11 cells 0.5 apart, the first at x = -2.5.
inline constexpr int kTopRowCells = 11;
inline constexpr float kCellPitch = 0.5f;
inline constexpr float kRowZeroLeftX = 2.5f;
// Pointer heights below this do not aim.
inline constexpr float kAimBandBottom = -1.6f;
// The deepest ball rests this far below the board's lowest height.
inline constexpr float kRestBelowMinBoard = 3.45f;
// Ball pictures: 256 px over 0.5 units.
inline constexpr float kBallPixelsPerUnit = 512;
inline constexpr float kBallRadius = 0.25f;

// ---- Top band -------------------------------------------------------------------------------

// Height of the top band in reference units; on 9:16 that is just over one world unit.
inline constexpr float kTopBandHeight = 190;
// Row 0's top edge is 0.05 below the board origin (0.3 centre offset - 0.25 radius).
inline constexpr float kRowZeroTopBelowBoard = 0.05f;
inline constexpr float kDesignMinBoardY = 4.2f;  // 9:16, just under the band
// Row 0's centres hang this far under the board origin.
inline constexpr float kRowZeroCentreBelowBoard = 0.3f;
// The star marker of a clear-the-top level sits on the upper half of its row-0 ball, wholly under
// the band's edge (the band's lip hides the top of row 0).
inline constexpr float kStarMarkerWidth = 0.26f;
inline constexpr float kStarMarkerAboveCentre = 0.04f;

// Widgets of the top band: offsets from the top centre of the canvas (pivot at their centres).
inline constexpr Vec2 kPauseButtonPos{-460, -95};
inline constexpr float kPauseButtonSize = 120;
inline constexpr Vec2 kMissionIconPos{-320, -95};
inline constexpr float kMissionIconSize = 112;
inline constexpr Vec2 kMissionCounterPos{-175, -95};
inline constexpr Vec2 kMissionCounterSize{170, 80};
inline constexpr int kMissionCounterFont = 54;
inline constexpr Vec2 kScoreBarPos{230, -70};
inline constexpr Vec2 kScoreBarSize{560, 56};
inline constexpr float kScoreStarSize = 72;
// Star slots sit over the bar at its star thresholds.
inline constexpr float kStarFractions[3] = {0.266f, 0.583f, 0.914f};
inline constexpr Vec2 kScoreLabelPos{230, -140};
inline constexpr Vec2 kScoreLabelSize{560, 60};
inline constexpr int kScoreFont = 46;

// Row 0 counts as out of sight once its centre is this far below the band's edge or higher (more
// than a third of the ball under the band); the band then echoes the row's stars.
inline constexpr float kRowZeroHiddenBelowBand = 0.15f;
inline constexpr float kEchoMarkerWidth = 0.28f;
inline constexpr float kEchoMarkerAboveBand = 0.02f;

// ---- Bottom band (world units, 9:16) --------------------------------------------------------

inline constexpr float kDesignShooterY = -3.3f;
// The shooter never sits closer to the bottom edge than this.
inline constexpr float kShooterAboveBottom = 1.9f;
inline constexpr float kSideRowBelowShooter = 0.15f;  // next ball, swap, boosters
inline constexpr float kNextBallX = -0.95f;
inline constexpr float kNextBallScale = 0.8f;
inline constexpr float kSwapButtonX = -1.85f;
inline constexpr float kSwapRingWorldSize = 0.62f;
inline constexpr float kBoosterXs[3] = {1.05f, 1.75f, 2.45f};
inline constexpr float kBoosterButtonSize = 112;
inline constexpr float kSwapButtonSize = 120;
inline constexpr Vec2 kShotsLabelSize{110, 70};
inline constexpr int kShotsFont = 48;
// The booster count label, on its button's lower left (canvas units from the button's centre).
inline constexpr Vec2 kBoosterCountOffset{-18, -37};
inline constexpr Vec2 kBoosterCountSize{64, 44};
inline constexpr int kBoosterCountFont = 34;
// The power bar's holder sits this far under the shooter.
inline constexpr float kPowerBarBelowShot = 0.217f;
inline constexpr Vec2 kPowerBarSize{220, 26};
// Kept free under the jars for a phone's gesture bar (about 3 % of a 9:16 screen's height).
inline constexpr float kSafeBottomMargin = 0.3f;
// The jars: their count, spacing and size (the picture is 256 x 236).
inline constexpr int kJarCount = 5;
inline constexpr float kJarPitch = 1.17f;
inline constexpr float kJarWidth = 1.1f;
inline constexpr float kJarHeight = kJarWidth * 236.0f / 256.0f;
// A jar shows its points 0.5 above its own origin, rising 1 unit. The origin sits this far under
// the picture's centre, so the number rises inside the glass and fades out at the mouth, clear
// of the booster buttons above the jars.
inline constexpr float kJarNumberStartAboveBase = 0.08f;
inline constexpr float kJarOriginBelowCentre = kJarHeight / 2 + 0.5f - kJarNumberStartAboveBase;
// The jar's label plate (where its ball is drawn), from the picture's centre, and the ball's scale.
inline constexpr Vec2 kJarLabelOffset{0, -0.095f};
inline constexpr float kJarLabelBallScale = 0.9f;
// The jar's trigger, from the picture's centre: the mouth of the jar, so a ball scores as it
// drops in.
inline constexpr Vec2 kJarTriggerOffset{0, 0.2f};
inline constexpr Vec2 kJarTriggerSize{0.9f, 0.5f};
// The endless loss line stands just above the aiming band's lower edge.
inline constexpr float kLossLineAboveAimBand = 0.25f;

// Rising score numbers: digit pictures (64 x 96) and the spacing of their slots, close enough
// that one number reads as one and narrower than a ball ("10" spans 0.37, a ball 0.5).
inline constexpr float kScoreDigitWidth = 0.2f;
inline constexpr float kScoreDigitHeight = kScoreDigitWidth * 96 / 64;
inline constexpr float kScoreDigitDistance = 0.085f;  // the numbers' charDistance

// Drawing order of the world's pictures (higher on top).
namespace order {
inline constexpr int kBackground = -100;
inline constexpr int kBoardPanel = -60;
inline constexpr int kCeilingRail = -50;
inline constexpr int kLossLine = -45;
inline constexpr int kSwapRing = -10;
inline constexpr int kBall = 0;  // board cells, the shot, the next ball, aim dots
inline constexpr int kShot = 5;
inline constexpr int kEffect = 20;
inline constexpr int kFallingBall = 30;
inline constexpr int kJar = 40;  // in front of the balls falling into them
inline constexpr int kJarBall = 41;
inline constexpr int kJarGlow = 42;
inline constexpr int kRisingNumber = 60;
// Mission targets and stars fly over the interface band to its icons.
inline constexpr int kFlyingTarget = FrameRenderer::kAboveInterface;
inline constexpr int kTopRowEcho = FrameRenderer::kAboveInterface;
}  // namespace order

// Where everything goes on one screen shape.
struct PlayPositions {
  float halfHeight = kDesignHalfHeight;
  float worldPerReference = 0;  // world units per canvas reference unit
  float minBoardY = kDesignMinBoardY;
  float restY = kDesignMinBoardY - kRestBelowMinBoard;
  float topBandBottomY = 0;  // the top band's lower edge
  Vec3 shooter;
  Vec3 nextBall;
  Vec3 swapButton;
  Vec3 boosters[3];
  Vec3 jarRow;
  float lossLineY = 0;
};

// Half-height of the play camera for a screen of this size in pixels.
constexpr float HalfHeightFor(float pixelWidth, float pixelHeight) {
  return kVisibleHalfWidth * pixelHeight / pixelWidth;
}

// Canvas height in reference units (the canvas keeps the whole 1080 x 1920 area visible).
constexpr float CanvasHeightFor(float pixelWidth, float pixelHeight) {
  const float byWidth = pixelWidth / 1080.0f;
  const float byHeight = pixelHeight / 1920.0f;
  const float scale = byWidth < byHeight ? byWidth : byHeight;
  return pixelHeight / scale;
}

constexpr PlayPositions PositionsFor(float pixelWidth, float pixelHeight) {
  PlayPositions p;
  p.halfHeight = HalfHeightFor(pixelWidth, pixelHeight);
  p.worldPerReference = 2 * p.halfHeight / CanvasHeightFor(pixelWidth, pixelHeight);
  const float top = p.halfHeight;
  const float bottom = -p.halfHeight;
  // Row 0 hangs just under the band, as on the design screen (where it is 0.02 lower still).
  constexpr float kDesignUnderBand =
      kDesignHalfHeight - kTopBandHeight * (2 * kDesignHalfHeight / 1920) + kRowZeroTopBelowBoard;
  p.topBandBottomY = top - kTopBandHeight * p.worldPerReference;
  const float underTopBand = p.topBandBottomY + kRowZeroTopBelowBoard;
  p.minBoardY = underTopBand - (kDesignUnderBand - kDesignMinBoardY);
  p.restY = p.minBoardY - kRestBelowMinBoard;
  const float shooterY = bottom + kShooterAboveBottom;
  const float sideY = shooterY - kSideRowBelowShooter;
  p.shooter = {0, shooterY, 0};
  p.nextBall = {kNextBallX, sideY, 0};
  p.swapButton = {kSwapButtonX, sideY, 0};
  for (int i = 0; i < 3; ++i) p.boosters[i] = {kBoosterXs[i], sideY, 0};
  p.jarRow = {0, bottom + kSafeBottomMargin + kJarHeight / 2, 0};
  p.lossLineY = kAimBandBottom + kLossLineAboveAimBand;
  return p;
}

}  // namespace play_layout
