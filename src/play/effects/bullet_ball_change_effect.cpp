/*
 * Carries one ball kind from startObj to endObj over several frames. Both handles must be set
 * before Move, which does nothing without them. Slide copies the start's kind into this
 * component's own type, and Finish writes it to whichever ball component the end has, then
 * destroys the effect's object.
 */
#include "play/effects/bullet_ball_change_effect.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "play/balls/bullet_ball.h"
#include "play/board/board_grid.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_rules.h"

namespace {
constexpr int kColourDraws = 11;

BallSpriteType KindShownBy(const SceneObject& object) {
  if (const auto* next = object.GetComponent<NextBulletBall>()) return next->type();
  if (const auto* shot = object.GetComponent<BulletBall>()) return shot->type();
  return BallSpriteType::b_0;
}
}  // namespace

void BulletBallChangeEffect::Move() {
  if (!startObj || !endObj) return;
  StartRoutine(Slide(startObj->transform().position(), endObj->transform().position()));
}

Routine BulletBallChangeEffect::Slide(Vec3 start, Vec3 end) {
  if (!startObj || !endObj) co_return;
  startObj->SetActive(false);
  endObj->SetActive(false);
  type(KindShownBy(*startObj));
  float t = 0;
  while (t < 1) {
    const BoardGrid* gc = BoardGrid::current();
    // Once the game has ended, one step completes the blend and Finish follows in the next frame.
    t += (gc && gc->endGame) ? 1.0f : kSpeed * Time::deltaTime();
    const float blend = math::Clamp01(t);
    transform().position(Vec3::Lerp(start, end, blend) +
                         Vec3{0, kArcHeight * std::sin(math::kPi * blend), 0});
    co_await WaitForNextFrame();
  }
  Finish();
}

void BulletBallChangeEffect::Finish() {
  const LevelRules* lc = LevelRules::current();
  // With fewer than two balls left there is no next ball to offer, so the start stays hidden.
  if (startObj && lc && lc->numBall() >= 2) {
    startObj->SetActive(true);
    RefillNextBall(*startObj);
  }
  if (endObj) {
    endObj->SetActive(true);
    if (auto* shot = endObj->GetComponent<BulletBall>()) {
      shot->type(_type);
    } else if (auto* next = endObj->GetComponent<NextBulletBall>()) {
      next->type(_type);
    }
  }
  World::current().Destroy(object());
}

void BulletBallChangeEffect::RefillNextBall(SceneObject& display) {
  auto* next = display.GetComponent<NextBulletBall>();
  if (!next) return;
  const BoardGrid* gc = BoardGrid::current();
  BallSpriteType colour = ball_kind::RandomColour();
  // At most 11 draws in total; the last colour is kept even if the board lacks it. Without a board
  // the first draw stands.
  for (int draw = 1; draw < kColourDraws && gc && !gc->CheckHaveColorInBoard(colour); ++draw) {
    colour = ball_kind::RandomColour();
  }
  next->type(colour);
}
