/*
 * Draws a colour kind by its number, starting from 1.
 */
#include "game_data/ball_kind.h"

#include "platform/base/random.h"

namespace ball_kind {

BallSpriteType RandomColour(int endValue) {
  return FromValue(Random::Range(1, endValue));
}

}  // namespace ball_kind
