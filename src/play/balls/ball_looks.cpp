// How a cell looks and moves by itself: the nudge when a shot lands beside it, the spinning fan
// and the bird's flapping and wiggle.
#include <algorithm>
#include <iterator>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "play/balls/ball.h"
#include "play/balls/ball_sound.h"

namespace {
constexpr float kNudgeSpeed = 8.0f;
constexpr float kNudgeShare = 0.1f;
constexpr float kFanStep = -5.0f;
constexpr float kBirdFrameSeconds = 0.2f;
constexpr float kWiggleFirstDelay = 1.0f;
constexpr float kWigglePeriod = 3.0f;
constexpr float kWiggleSpeed = 5.0f;
constexpr int kWiggleOrderRaise = 15;
}  // namespace

void Ball::Vibrate(const Ball& other) {
  // Only the other ball's position is handed over, so the routine does not depend on that ball
  // while it runs.
  StartRoutine(VibrateRoutine(other.worldPosition()));
}

Routine Ball::VibrateRoutine(Vec3 away) {
  if (ball_kind::IsAnimal(_type)) PlayBallSound(AudioClipType::AC_SHOOT_DRAGON);
  // A shot landing beside a covered ball uncovers it here, even when there is no picture to nudge.
  if (ball_kind::IsCovered(_type)) ActiveSpecialEffect();
  if (!sprite) co_return;
  const Vec3 start = sprite->transform().localPosition();
  // One tenth of the way from the other ball to this one: centres 0.5 apart give an offset 0.05
  // long.
  Vec3 offset = (worldPosition() - away) * kNudgeShare;
  offset.z = 0;
  float t = 0;
  while (t < 1) {
    // At a speed of 8 the way out takes about 1/8 second, and the way back as long again.
    t += kNudgeSpeed * Time::deltaTime();
    // The picture may go away while the routine waits for a frame, so the handle is tested again
    // before each use.
    if (!sprite) co_return;
    sprite->transform().localPosition(Vec3::Lerp(start, offset, math::Clamp01(t)));
    co_await WaitForNextFrame();
  }
  while (t > 0) {
    t -= kNudgeSpeed * Time::deltaTime();
    if (!sprite) co_return;
    sprite->transform().localPosition(Vec3::Lerp(start, offset, math::Clamp01(t)));
    co_await WaitForNextFrame();
  }
  if (sprite) sprite->transform().localPosition(start);
}

Routine Ball::FanRotation() {
  float angle = 0;
  // The kind is the stop signal: once the cell is emptied or refilled with another kind, the loop
  // ends by itself.
  while (_type == BallSpriteType::b_k) {
    angle += kFanStep;
    transform().localRotation(angle);
    co_await WaitForNextFrame();
  }
  // The cell is reused, so its next ball must not inherit the fan's angle.
  transform().localRotation(0);
}

void Ball::StartBirdLooks() {
  // Init can run again on the same bird cell; without this cancel the old repeating call would go
  // on beside the new one.
  if (birdWiggleCall) CancelInvoke(birdWiggleCall);
  birdWiggleCall = InvokeRepeating([this] { BirdEffect(); }, kWiggleFirstDelay, kWigglePeriod);
  StartRoutine(BirdAnimation());
}

Routine Ball::BirdAnimation() {
  static constexpr BallSpriteType kFrames[] = {BallSpriteType::b_b2, BallSpriteType::b_b3,
                                               BallSpriteType::b_b4, BallSpriteType::b_b5,
                                               BallSpriteType::b_b1};
  auto* own = object().GetComponent<SpriteRenderer>();
  if (own) own->sprite(ball_kind::SpriteOf(BallSpriteType::b_a));
  // Five pictures of 0.2 seconds make a cycle of one second. The kind is tested before each
  // picture, so the flapping ends at the next change after the bird has left.
  for (size_t frame = 0;; frame = (frame + 1) % std::size(kFrames)) {
    if (!ball_kind::IsBird(_type)) break;
    if (render) render->sprite(ball_kind::SpriteOf(kFrames[frame]));
    co_await WaitForSeconds(kBirdFrameSeconds);
  }
  if (own) own->sprite(ball_kind::SpriteOf(BallSpriteType::b_0));
}

void Ball::BirdEffect() {
  StartRoutine(BirdWiggle());
}

Routine Ball::BirdWiggle() {
  if (!render) co_return;
  // The raise is relative, and the same amount is taken off at the end.
  render->sortingOrder(render->sortingOrder() + kWiggleOrderRaise);
  debug::Log("Efffect");
  // Each phase takes about 1/5 second, so a wiggle lasts some 0.8 seconds and is over before the
  // next one, 3 seconds after its start.
  co_await WigglePhase(1, 1.2f, 0, 0);
  co_await WigglePhase(1.2f, 1.2f, 0, 30);
  co_await WigglePhase(1.2f, 1.2f, 30, -30);
  co_await WigglePhase(1.2f, 1, -30, 0);
  if (render) render->sortingOrder(render->sortingOrder() - kWiggleOrderRaise);
}

Routine Ball::WigglePhase(float scaleFrom, float scaleTo, float angleFrom, float angleTo) {
  for (float t = 0; t < 1;) {
    // Capping at 1 makes the phase end exactly on its final scale and angle, where the next phase
    // begins.
    t = std::min(1.0f, t + kWiggleSpeed * Time::deltaTime());
    if (!sprite) co_return;
    const float scale = math::Lerp(scaleFrom, scaleTo, t);
    sprite->transform().localScale({scale, scale, 1});
    sprite->transform().localRotation(math::Lerp(angleFrom, angleTo, t));
    if (t < 1) co_await WaitForNextFrame();
  }
}
