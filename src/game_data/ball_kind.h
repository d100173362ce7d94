#pragma once
// The groups of ball kinds that the board and the shot test, and the picture of a kind.

#include "game_data/ball_sprite_define.h"

class Sprite;

namespace ball_kind {

constexpr int Value(BallSpriteType kind) {
  return static_cast<int>(kind);
}
constexpr BallSpriteType FromValue(int value) {
  return static_cast<BallSpriteType>(value);
}

// b_1 to b_5.
constexpr bool IsColour(BallSpriteType kind) {
  return Value(kind) >= 1 && Value(kind) <= 5;
}
// b_6 to b_9 and b_m: colour balls under a cover.
constexpr bool IsCovered(BallSpriteType kind) {
  return Value(kind) >= 6 && Value(kind) <= 10;
}
// The colour under a cover: b_6 -> b_1 ... b_m -> b_5.
constexpr BallSpriteType Uncovered(BallSpriteType kind) {
  return FromValue(Value(kind) - 5);
}
// b_b1 to b_b5.
constexpr bool IsBird(BallSpriteType kind) {
  return Value(kind) >= 12 && Value(kind) <= 16;
}
// b_g, b_h and the dragon b_i.
constexpr bool IsAnimal(BallSpriteType kind) {
  return Value(kind) >= 21 && Value(kind) <= 23;
}
// Birds and animals: spared by bombs and power.
constexpr bool IsProtected(BallSpriteType kind) {
  return IsBird(kind) || IsAnimal(kind);
}
// Bomb or lightning.
constexpr bool IsBlast(BallSpriteType kind) {
  return kind == BallSpriteType::b_n || kind == BallSpriteType::b_p;
}
// Boosters and the power ball: a shot of these kinds is never re-coloured.
constexpr bool IsBooster(BallSpriteType kind) {
  return kind == BallSpriteType::b_e || IsBlast(kind) || kind == BallSpriteType::b_power;
}

// A colour drawn uniformly from b_1 to the colour before `endValue` (6: all five, 5: b_1 to b_4).
BallSpriteType RandomColour(int endValue = 6);

// The catalogue picture of a kind, or nullptr (logged) when the catalogue has none.
inline const Sprite* SpriteOf(BallSpriteType kind) {
  return BallSpriteDefine::SpriteOf(kind);
}

}  // namespace ball_kind
