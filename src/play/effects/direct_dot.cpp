/*
 * Copies the kind of the board's current bullet ball whenever the dot is enabled; without a board
 * or bullet the dot keeps its kind.
 */
#include "play/effects/direct_dot.h"

#include "play/balls/bullet_ball.h"
#include "play/board/board_grid.h"

void DirectDot::Awake() {
  renderer();
}

void DirectDot::OnEnable() {
  const BoardGrid* gc = BoardGrid::current();
  if (gc && gc->currentBulletBall) type(gc->currentBulletBall->type());
}

void DirectDot::StartAnimation(float time) {
  StartRoutine(Animation(time));
}

Routine DirectDot::Animation(float time) {
  co_await WaitForSeconds(time);
}
