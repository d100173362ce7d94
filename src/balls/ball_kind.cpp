/*
 * Draws a random colour and looks up a kind's sprite, giving nullptr when the table has no entry.
 */
#include "balls/ball_kind.h"

#include "platform/random.h"

namespace ball_kind {

BallSpriteType RandomColour(int endValue) { return FromValue(Random::Range(1, endValue)); }

const Sprite* SpriteOf(BallSpriteType kind) {
  const auto& dic = BallSpriteDefine::ballSpriteDic;
  const auto found = dic.find(kind);
  return found == dic.end() ? nullptr : found->second;
}

}  // namespace ball_kind
