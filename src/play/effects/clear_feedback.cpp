/*
 * Answers cleared groups, large drops and bombs with particles, a combo call-out and a shaking
 * view. The event methods spawn a burst or set timers, and Update then plays the shake and the
 * call-out from the time those timers have left. While delta time is zero the view returns to rest
 * and the call-out is hidden, but the timers keep their values, so both carry on afterwards.
 */
#include "play/effects/clear_feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/text.h"

namespace {
// Group bursts: particles and speed grow with the group, up to a cap that keeps a frame cheap.
constexpr int kBurstBase = 6;
constexpr int kBurstPerBall = 3;
constexpr int kBurstMax = 48;
constexpr float kBurstSpeedBase = 1.8f;
constexpr float kBurstSpeedPerBall = 0.12f;
constexpr float kBurstSpeedMax = 4.0f;
constexpr float kBurstSizeBase = 0.1f;
constexpr float kBurstSizePerBall = 0.006f;
constexpr float kBurstSizeBalls = 20;  // particles stop growing at this group size
constexpr float kBurstLifetime = 1.0f;

// Shakes: a quick decaying wobble.
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeHertz = 18;
constexpr float kDropShake = 0.05f;
constexpr float kBombShake = 0.08f;

// The call-out pops in, stands and fades out.
constexpr float kCallOutSeconds = 0.9f;
constexpr float kCallOutPopSeconds = 0.12f;
constexpr float kCallOutPopScale = 1.25f;
constexpr float kCallOutFadeSeconds = 0.3f;

// The colours of the five kinds (red, yellow, green, blue, purple), a little lighter than the
// balls so the burst glows; other kinds burst gold.
Color BurstColourOf(BallSpriteType kind) {
  switch (kind) {
    case BallSpriteType::b_1:
      return {1, 0.42f, 0.5f, 1};
    case BallSpriteType::b_2:
      return {1, 0.86f, 0.3f, 1};
    case BallSpriteType::b_3:
      return {0.45f, 0.92f, 0.5f, 1};
    case BallSpriteType::b_4:
      return {0.42f, 0.74f, 1, 1};
    case BallSpriteType::b_5:
      return {0.78f, 0.52f, 1, 1};
    default:
      return {1, 0.92f, 0.6f, 1};
  }
}
}  // namespace

void ClearFeedback::Awake() {
  instance = this;
  ShowCallOut(false);
}

void ClearFeedback::OnDestroy() {
  // The test keeps an object that goes away from emptying a handle that a later Awake has pointed
  // at another one.
  if (instance == this) instance.reset();
}

void ClearFeedback::GroupCleared(const std::vector<Vec3>& positions, BallSpriteType kind,
                                 int combo) {
  // An empty group has no middle: the average below would divide by zero.
  if (positions.empty()) return;
  Vec3 middle;
  for (const Vec3& at : positions) middle = middle + at;
  Burst(middle * (1.0f / static_cast<float>(positions.size())), static_cast<int>(positions.size()),
        BurstColourOf(kind));
  if (combo >= kFirstComboCalledOut && comboLabel) {
    comboLabel->text(texts::Format("play.combo", {{"combo", std::to_string(combo)}}));
    // A new combo during a running call-out starts it over, pop included.
    comboLeft_ = kCallOutSeconds;
  }
}

void ClearFeedback::Burst(Vec3 at, int balls, Color colour) {
  if (!groupBurstPrefap) return;
  SceneObject& copy = groupBurstPrefap.Instantiate(at);
  if (auto* burst = copy.GetComponent<ParticleBurst>()) {
    const float size = static_cast<float>(balls);
    // A group of 5 gives 21 particles at speed 2.4 and size 0.13. The count reaches its cap at 14
    // balls, the speed at 19 and the size at 20.
    burst->count(std::min(kBurstMax, kBurstBase + kBurstPerBall * balls));
    burst->speed(std::min(kBurstSpeedMax, kBurstSpeedBase + kBurstSpeedPerBall * size));
    burst->size(kBurstSizeBase + kBurstSizePerBall * std::min(size, kBurstSizeBalls));
    burst->color(colour);
    burst->Play();
  }
  world().Destroy(copy, kBurstLifetime);
}

void ClearFeedback::BallsDropped(int count) {
  if (count >= kBigDrop) Shake(kDropShake);
}

void ClearFeedback::BombWentOff() {
  Shake(kBombShake);
}

void ClearFeedback::Shake(float strength) {
  // A weaker shake never softens a stronger one still running: a drop (0.05) during a bomb shake
  // (0.08) keeps 0.08 but restarts the full time.
  shakeStrength_ = std::max(strength, shakeLeft_ > 0 ? shakeStrength_ : 0);
  shakeLeft_ = kShakeSeconds;
  shakeAge_ = 0;
}

void ClearFeedback::Update() {
  const float dt = Time::deltaTime();
  UpdateShake(dt);
  UpdateCallOut(dt);
}

void ClearFeedback::UpdateShake(float dt) {
  SceneObject* view = shakenView.get();
  if (!view) return;
  // The rest position is read again only while the view is not displaced; reading it in mid-shake
  // would take a wobble offset for rest and let the view drift.
  if (!viewMoved_) viewRest_ = view->transform().position();
  // Frozen, or done: the view stands at rest.
  if (shakeLeft_ <= 0 || dt <= 0) {
    if (viewMoved_) view->transform().position(viewRest_);
    viewMoved_ = false;
    if (dt > 0) shakeStrength_ = 0;
    return;
  }
  shakeAge_ += dt;
  shakeLeft_ -= dt;
  // The last step can take the time below zero, hence the clamp. With 0.15 s left the fade is 0.5,
  // so a bomb shake swings at 0.04.
  const float fade = std::max(0.0f, shakeLeft_) / kShakeSeconds;
  const float phase = 2 * std::numbers::pi_v<float> * kShakeHertz * shakeAge_;
  const Vec3 wobble{std::sin(phase) * 0.6f, std::cos(phase * 1.3f), 0};
  view->transform().position(viewRest_ + wobble * (shakeStrength_ * fade));
  viewMoved_ = true;
}

void ClearFeedback::UpdateCallOut(float dt) {
  Text* label = comboLabel.get();
  if (!label) return;
  if (comboLeft_ <= 0 || dt <= 0) {
    ShowCallOut(false);
    return;
  }
  ShowCallOut(true);
  // Taken before the countdown, so the first frame starts at 0. The scale peaks at 1.25 after 0.06
  // s and is back at 1 from 0.12 s on.
  const float shown = kCallOutSeconds - comboLeft_;
  comboLeft_ -= dt;
  const float popPhase = std::numbers::pi_v<float> * shown / kCallOutPopSeconds;
  const float pop =
      shown < kCallOutPopSeconds ? 1 + (kCallOutPopScale - 1) * std::sin(popPhase) : 1;
  label->transform().localScale({pop, pop, 1});
  Color colour = label->color();
  // Opaque until 0.3 s remain, then fading evenly: 0.15 s left gives an alpha of 0.5.
  colour.a = std::clamp(comboLeft_ / kCallOutFadeSeconds, 0.0f, 1.0f);
  label->color(colour);
}

void ClearFeedback::ShowCallOut(bool shown) {
  // UpdateCallOut asks for this every frame, so the object is switched only when its state
  // differs.
  if (Text* label = comboLabel.get(); label && label->object().activeSelf() != shown) {
    label->object().SetActive(shown);
  }
}
