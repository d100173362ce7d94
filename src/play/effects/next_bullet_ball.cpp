#include "play/effects/next_bullet_ball.h"

void NextBulletBall::Awake() {
  renderer();
}

// The first next ball is one of the first four colours.
void NextBulletBall::Start() {
  type(ball_kind::RandomColour(5));
}
