#pragma once
// Where everything goes on the world map. Map units: the map is kBaseWidth pixels wide at 100
// pixels per unit before MapGenerator scales it to the screen's width; y grows up the map from
// its bottom edge at 0. The path winds up the map as a sine wave, one level every kLevelRise.

#include <cmath>

#include "platform/base/math.h"

namespace world_map_layout {

inline constexpr float kCameraHalfHeight = 7;
inline constexpr float kBaseWidth = 800;
inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kPieceHeight = 14;  // 1400 px pieces
inline constexpr int kPieceKinds = 4;
inline constexpr const char* kPieceArt[kPieceKinds] = {"piece_meadow", "piece_forest", "piece_lake",
                                                       "piece_candy"};

inline constexpr float kFirstLevelY = 2.2f;
inline constexpr float kLevelRise = 1.55f;
inline constexpr float kPathAmplitude = 2.2f;
inline constexpr float kPathTurn = 0.8f;  // radians of the wave per level
inline constexpr int kStonesBetweenLevels = 3;
inline constexpr float kTopMargin = 3;  // map above the last level

// Sizes in world units at map scale 1.
inline constexpr float kButtonWidth = 1.1f;
inline constexpr float kButtonRadius = 0.52f;
inline constexpr float kDigitHeight = 0.42f;
inline constexpr float kDigitUp = 0.04f;
inline constexpr float kStarWidth = 0.36f;
inline constexpr Vec2 kStarSlots[3] = {{-0.38f, -0.5f}, {0, -0.6f}, {0.38f, -0.5f}};
inline constexpr float kStoneWidth = 0.34f;
inline constexpr float kAvatarWidth = 0.9f;
// The light ring turns about the newest level. At 1.8 it is drawn at most 128 pixels square in a
// window 540 pixels wide, small enough that the software renderer keeps a turned copy of each of
// its 30 angles instead of turning the picture at every redraw.
inline constexpr float kLightRingWidth = 1.8f;
inline constexpr int kLightRingSymmetry = 30;  // degrees between its rays

// Drawing order (higher on top).
namespace order {
inline constexpr int kPiece = -100;
inline constexpr int kStone = -50;
inline constexpr int kLightRing = -20;
inline constexpr int kButton = 0;
inline constexpr int kStarSlot = 1;
inline constexpr int kStar = 2;
inline constexpr int kDigit = 3;
inline constexpr int kAvatar = 10;
}  // namespace order

// A point of the path at `step` levels above level 1 (fractions lie between levels).
inline Vec2 PathPoint(float step) {
  return {kPathAmplitude * std::sin(step * kPathTurn), kFirstLevelY + step * kLevelRise};
}
inline Vec2 LevelPosition(int level) {
  return PathPoint(static_cast<float>(level - 1));
}
// Pieces enough to reach above the highest level.
inline int PieceCount(int highestLevel) {
  const float top = LevelPosition(highestLevel).y + kTopMargin;
  const int count = static_cast<int>(std::ceil(top / kPieceHeight));
  return count < 1 ? 1 : count;
}

}  // namespace world_map_layout
