#include "play/effects/target_effect.h"

#include <array>
#include <cmath>

#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "play/effects/phase.h"
#include "play/effects/world_point.h"
#include "play/level/level_rules.h"

namespace {
using Kind = BallSpriteDefine::BallSpriteType;
// The flap cycle of a bird; the first picture shown is always the second frame.
constexpr std::array kBirdFrames{Kind::b_b2, Kind::b_b3, Kind::b_b4, Kind::b_b5, Kind::b_b1};
constexpr float kBirdFramePeriod = 0.1f;
constexpr float kArrivalBurstLifetime = 0.5f;
constexpr Vec3 kRestScale{1, 1, 1};
constexpr Vec3 kPoppedScale{2, 2, 1};
constexpr Vec3 kSquashedScale{1.7f, 1.7f, 1};

bool IsBird(Kind kind) {
  return kind >= Kind::b_b1 && kind <= Kind::b_b5;
}
// Birds and the dragon are carried slowly; the others fly twice as fast.
bool FliesSlowly(int mission) {
  return mission == LevelRules::kMissionRescueBirds || mission == LevelRules::kMissionRescueDragon;
}
}  // namespace

void TargetEffect::Awake() {
  render = object().GetComponentInChildren<SpriteRenderer>(true);
}

void TargetEffect::Start() {
  MoveToTarget();
}

void TargetEffect::MoveToTarget() {
  if (started_) return;
  started_ = true;
  StartRoutine(PopUpAndFly());
}

void TargetEffect::type(BallSpriteType value) {
  _type = value;
  ShowPicture(value);
  CancelInvoke(birdAnimation_);
  birdAnimation_ = {};
  if (!IsBird(value)) return;
  birdFrame_ = 0;
  ShowNextBirdFrame();
  birdAnimation_ =
      InvokeRepeating([this] { ShowNextBirdFrame(); }, kBirdFramePeriod, kBirdFramePeriod);
}

void TargetEffect::ShowNextBirdFrame() {
  ShowPicture(kBirdFrames[static_cast<size_t>(birdFrame_)]);
  birdFrame_ = (birdFrame_ + 1) % static_cast<int>(kBirdFrames.size());
}

void TargetEffect::ShowPicture(BallSpriteType kind) {
  if (render) render->sprite(BallSpriteDefine::SpriteOf(kind));
}

Routine TargetEffect::Scale(Vec3 from, Vec3 to, float speed) {
  for (float t = 0; !PhaseDone(t);) {
    t += speed * Time::deltaTime();
    transform().localScale(Vec3::Lerp(from, to, math::Clamp01(t)));
    co_await WaitForNextFrame();
  }
}

// Pops up on game time, then flies a fixed number of frames: the step per frame is fixed when the
// flight starts, so a flight under way keeps moving while the game is frozen.
Routine TargetEffect::PopUpAndFly() {
  co_await Scale(kRestScale, kPoppedScale, 5.0f);
  co_await Scale(kPoppedScale, kSquashedScale, 10.0f);
  co_await Scale(kSquashedScale, kPoppedScale, 10.0f);
  // A flight set up in a frozen frame would have a step of 0 and never arrive.
  co_await WaitWhile{[] { return Time::deltaTime() <= 0; }};

  const Vec3 start = transform().position();
  LevelRules* level = LevelRules::current();
  const Vec3 goal =
      level && level->targetImage ? WorldPointOf(level->targetImage->object()) : start;
  const float arc = Random::Range(1.0f, 2.0f);
  const float dt = Time::deltaTime();
  const float step =
      FliesSlowly(missionId) ? Random::Range(0.5f * dt, dt) : Random::Range(dt, 2 * dt);
  for (float t = 0; !PhaseDone(t);) {
    t += step;
    const float k = math::Clamp01(t);
    transform().position(Vec3::Lerp(start, goal, k) - Vec3{0, arc * std::sin(math::kPi * k), 0});
    transform().localScale(Vec3::Lerp(kPoppedScale, kRestScale, k));
    co_await WaitForNextFrame();
  }
  Arrive();
}

void TargetEffect::Arrive() {
  if (missionId != LevelRules::kMissionTimeAttack && LevelRules::current()) {
    LevelRules::current()->targetValue(LevelRules::current()->targetValue() + 1);
  }
  if (targetParticlePrefap) {
    world().Destroy(targetParticlePrefap.Instantiate(transform().position(), 0),
                    kArrivalBurstLifetime);
  }
  world().Destroy(object());
}
