/*
 * Turns a falling ball's trigger contact into feedback, points and removal. The points depend on
 * the ball's DropBallEffect and go through LevelControl's score setter, so one ball can also move
 * the bar and award a star. The win sequence waits for DropBall objects to be gone, so removing
 * the ball here also helps bring on the banner.
 */
#include "play/level/jar.h"

#include "audio/sound_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "play/effects/drop_ball_effect.h"
#include "play/effects/number_sprites.h"
#include "play/level/level_control.h"

namespace {
constexpr float kDropVolume = 0.2f;
constexpr float kHighlightSeconds = 0.2f;
constexpr float kNumberHeight = 0.5f;
}  // namespace

void Jar::Awake() {
  col = object().GetComponent<BoxCollider>();
}

void Jar::OnTriggerEnter(SceneObject& other) {
  // A ball already taken (by this jar or a neighbour in the same step) scores only once.
  if (other.tag() != "DropBall" || other.destroyPending()) return;
  if (SoundManager::instance)
    SoundManager::instance->PlaySoundVolume(AudioClipType::AC_DROP, kDropVolume);
  if (effect) effect->SetActive(true);
  const int points = PointsFor(other);
  ShowPoints(points);
  // With scoreMax 10000, a matching ball at 2000 raises the fill from 0.2 to 0.3, past the first
  // star's 0.266.
  if (LevelControl::instance)
    LevelControl::instance->score(LevelControl::instance->score() + points);
  StartRoutine(HideEffectAfter(kHighlightSeconds));
  world().Destroy(other);
}

int Jar::PointsFor(const SceneObject& ball) const {
  const auto* falling = ball.GetComponent<DropBallEffect>();
  // A ball without a DropBallEffect still earns kOtherPoints.
  return falling && falling->type() == type ? kMatchingPoints : kOtherPoints;
}

void Jar::ShowPoints(int points) {
  if (!scoreEffectNumberPrefap) return;
  SceneObject& copy = scoreEffectNumberPrefap.Instantiate(transform().localPosition(), 0);
  auto* number = copy.GetComponent<NumberSprites>();
  if (!number) return;
  const Vec3 here = transform().position();
  number->startPosition = {here.x, here.y + kNumberHeight, 0};
  number->number(points);
}

Routine Jar::HideEffectAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  if (effect) effect->SetActive(false);
}
