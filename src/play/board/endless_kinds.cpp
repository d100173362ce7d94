#include "play/board/endless_kinds.h"

#include "platform/base/random.h"

namespace endless_kinds {
namespace {
constexpr int kPercent = 100;
constexpr int kRowSpecialAtOrBelow = 10;  // r in 0..10 of 0..99: 11 cells in 100
constexpr int kDragonColourBelow = 2;
constexpr int kEndlessColourEnd = 5;  // colours b_1 to b_4
// Kinds drawn for a special cell or a dragon: b_6 up to and including the bomb b_n.
constexpr int kFirstDrawnKind = ball_kind::Value(BallSpriteType::b_6);
constexpr int kLastDrawnKind = ball_kind::Value(BallSpriteType::b_n);
constexpr int kFirstDragonRedraw = ball_kind::Value(BallSpriteType::b_c);
constexpr int kLastDragonRedraw = ball_kind::Value(BallSpriteType::b_d1);

BallSpriteType DrawSpecialKind() {
  return ball_kind::FromValue(Random::Range(kFirstDrawnKind, kLastDrawnKind + 1));
}
}  // namespace

BallSpriteType RandomRowKind() {
  if (Random::Range(0, kPercent) > kRowSpecialAtOrBelow)
    return ball_kind::RandomColour(kEndlessColourEnd);
  const BallSpriteType kind = DrawSpecialKind();
  return ball_kind::IsProtected(kind) ? ball_kind::RandomColour(kEndlessColourEnd) : kind;
}

BallSpriteType RandomDragonKind() {
  if (Random::Range(0, kPercent) < kDragonColourBelow)
    return ball_kind::RandomColour(kEndlessColourEnd);
  const BallSpriteType kind = DrawSpecialKind();
  if (!ball_kind::IsProtected(kind)) return kind;
  return ball_kind::FromValue(Random::Range(kFirstDragonRedraw, kLastDragonRedraw + 1));
}

}  // namespace endless_kinds
