// What a landing shot sets off: its own kind's effect and the reactions of the special balls
// around the landing cell.
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "play/balls/ball.h"
#include "play/balls/ball_sound.h"
#include "play/balls/bullet_ball.h"
#include "play/balls/special_blasts.h"
#include "play/board/board_grid.h"

namespace {
// How long the effect pictures shown here stay in the world before they are destroyed.
constexpr float kEffectLifetime = 1.0f;
constexpr float kPowerMatchDelay = 0.6f;
constexpr float kSameColourMatchDelay = 0.3f;
constexpr int kSameColourRows = 9;

void ShowFor(const Template& effect, Vec3 at) {
  if (effect) World::current().Destroy(effect.Instantiate(at), kEffectLifetime);
}
}  // namespace

// The shot's own effect runs first and the neighbours react after it, so their reactions meet a
// board the blast has already marked. The result only says whether the caller may go on to match
// from the landing cell.
bool BulletBall::ActiveSpecialBall(Ball* /*unused*/, Ball& _newBall) {
  Ball& landing = _newBall;
  if (landing.type() == BallSpriteType::b_power) PowerBlast(landing);
  if (ball_kind::IsBlast(landing.type())) {
    landing.ActiveSpecialEffect();
    landing.Clear(0, false);
  }
  bool runMatch = true;
  for (size_t i = 0; i < landing.satelliteBalls.size(); ++i) {
    if (Ball* neighbour = landing.satelliteBalls[i].get()) {
      // The call stands to the left of &&, so the remaining neighbours still react after one of
      // them has returned false.
      runMatch = ReactNeighbour(*neighbour, landing) && runMatch;
    }
  }
  return runMatch;
}

void BulletBall::PowerBlast(Ball& landing) {
  for (const Handle<Ball>& near : landing.satelliteBalls) {
    Ball* n = near.get();
    if (!n || ball_kind::IsProtected(n->type())) continue;
    // A blast kind is set off before it is cleared, so its own effect spreads beyond the ring
    // around the landing cell.
    if (ball_kind::IsBlast(n->type())) n->ActiveSpecialEffect();
    n->Clear(0, false);
  }
  ShowFor(bombPrefap, landing.worldPosition());
  // When this countdown runs out, GameplayControl resolves the matches and starts the drop check.
  // Assigning it replaces a countdown already under way.
  BoardGrid::current()->clearAllMatchedTimer = kPowerMatchDelay;
  PlayBallSound(AudioClipType::AC_POWER_SHOT);
  landing.Clear(0, false);
}

bool BulletBall::ReactNeighbour(Ball& neighbour, Ball& landing) {
  const BallSpriteType kind = neighbour.type();
  // A covered ball only loses its cover in this landing. The early return keeps the kind
  // underneath from reacting to the same shot.
  if (ball_kind::IsCovered(kind)) {
    PlayBallSound(AudioClipType::AC_CLOUD_BREAK);
    ShowFor(iceClearEffectPrefap, neighbour.worldPosition());
    neighbour.type(ball_kind::Uncovered(kind));
    return true;
  }
  switch (kind) {
    // This kind takes two landings to remove: the first turns it into b_d1, the second clears it.
    // The landing ball is used up both times.
    case BallSpriteType::b_d:
      neighbour.type(BallSpriteType::b_d1);
      PlayBallSound(AudioClipType::AC_ICE_BREAK);
      landing.Clear(0, true);
      return true;
    case BallSpriteType::b_d1:
      PlayBallSound(AudioClipType::AC_ICE_BREAK);
      neighbour.Clear(0, false);
      landing.Clear(0, true);
      return true;
    case BallSpriteType::b_e:
      SameColourBurst(neighbour, landing);
      return true;
    case BallSpriteType::b_l:
      Paint(neighbour, landing);
      // Matching stops here even when Paint returns early and leaves the colours alone.
      return false;
    case BallSpriteType::b_n:
      BombBlast(neighbour, {bombPrefap, &landing});
      return true;
    case BallSpriteType::b_p:
      Lightning(neighbour, {electricPrefaps, &landing});
      return true;
    default:
      return true;
  }
}

void BulletBall::SameColourBurst(Ball& sameColourBall, Ball& landing) {
  PlayBallSound(AudioClipType::AC_SAME_SOUND);
  BoardGrid& gc = *BoardGrid::current();
  const int maxY = gc.GetMaxY();
  for (size_t i = 0; i < gc.listEnabledBalls.size(); ++i) {
    Ball* ball = gc.listEnabledBalls[i].get();
    // Rows count downwards, so this takes the nine lowest rows: with the deepest ball in row 20,
    // rows 12 to 20 qualify. A board of nine rows or fewer is covered whole.
    if (ball && ball->y > maxY - kSameColourRows && ball->y <= maxY &&
        ball->type() == landing.type()) {
      ball->Clear(0, true);
    }
  }
  sameColourBall.Clear(0, false);
  gc.clearAllMatchedTimer = kSameColourMatchDelay;
}

void BulletBall::Paint(Ball& paintBall, Ball& landing) {
  // Boosters and the power ball do not paint.
  if (ball_kind::IsBooster(_type)) return;
  // The colour spreads to the paint ball's neighbours, not the landing cell's, and only plain
  // colours change.
  for (const Handle<Ball>& near : paintBall.satelliteBalls) {
    if (near && ball_kind::IsColour(near->type())) near->type(landing.type());
  }
  paintBall.type(landing.type());
}
