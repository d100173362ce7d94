/*
 * Start launches one coroutine that turns, shrinks and pulls the object towards targetPos frame by
 * frame, then destroys it once the summed game time reaches 1. targetPos must be set before that.
 */
#include "play/effects/fan_ball_effect.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace {
constexpr float kSpinPerSecond = 20.0f;
constexpr float kApproachShare = 1.0f / 20;
}  // namespace

void FanBallEffect::Start() {
  StartRoutine(Spiral());
}

Routine FanBallEffect::Spiral() {
  for (float t = 0;;) {
    t += Time::deltaTime();
    if (t >= 1) break;
    // Clockwise about the fan's centre, faster as time goes on.
    const float turn = -kSpinPerSecond * t;
    const Vec3 around = transform().position() - targetPos;
    const Vec2 turned = math::Rotate(around.xy(), turn);
    transform().position(targetPos + Vec3{turned.x, turned.y, around.z});
    transform().rotation(transform().rotation() + turn);
    const float scale = 1 - t;
    transform().localScale({scale, scale, 0});
    // Closes a twentieth of the distance left after the turn, so 2 units become 1.9.
    transform().position(Vec3::Lerp(transform().position(), targetPos, kApproachShare));
    co_await WaitForNextFrame();
  }
  World::current().Destroy(object());
}
