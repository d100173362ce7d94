// What a board ball of a special kind does when it is set off.
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "play/balls/ball.h"
#include "play/balls/ball_sound.h"
#include "play/balls/special_blasts.h"
#include "play/board/board_grid.h"

namespace {
constexpr float kUncoverEffectLifetime = 1.0f;
constexpr int kSameColourRows = 8;
}  // namespace

void Ball::ActiveSpecialEffect() {
  if (ball_kind::IsCovered(_type)) {
    PlayBallSound(AudioClipType::AC_ICE_BREAK);
    if (iceClearEffectPrefap) {
      World::current().Destroy(iceClearEffectPrefap.Instantiate(worldPosition()),
                               kUncoverEffectLifetime);
    }
    type(ball_kind::Uncovered(_type));
    return;
  }
  switch (_type) {
    case BallSpriteType::b_d:
      type(BallSpriteType::b_d1);
      break;
    case BallSpriteType::b_d1:
      Clear(0, false);
      break;
    case BallSpriteType::b_e: {
      // Every same-colour ball in the lowest rows; this one among them when it lies there.
      BoardGrid& gc = *BoardGrid::current();
      const int maxY = gc.GetMaxY();
      for (size_t i = 0; i < gc.listEnabledBalls.size(); ++i) {
        Ball* ball = gc.listEnabledBalls[i].get();
        if (ball && ball->y > maxY - kSameColourRows && ball->y <= maxY &&
            ball->_type == BallSpriteType::b_e) {
          ball->Clear(0, true);
        }
      }
      break;
    }
    case BallSpriteType::b_n:
      BombBlast(*this, {bombPrefap});
      break;
    case BallSpriteType::b_p:
      Lightning(*this, {electricPrefap});
      break;
    default:
      break;
  }
}
