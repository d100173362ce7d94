/*
 * Creates an effect object from a template at the given place, then sets it up through its
 * component when it has one.
 */
#include "play/balls/ball_rewards.h"

#include "platform/core/scene_object.h"
#include "platform/core/template.h"
#include "play/effects/number_sprites.h"
#include "play/effects/target_effect.h"

SceneObject& ShowScoreNumber(const Template& numberPrefap, Vec3 at, int points) {
  SceneObject& number = numberPrefap.Instantiate(at);
  if (auto* digits = number.GetComponent<NumberSprites>()) {
    digits->startPosition = at;
    digits->number(points);
  } else {
    // Without a digits component the value is kept in the object's name, such as "number_15".
    number.name("number_" + std::to_string(points));
  }
  return number;
}

SceneObject& LaunchTarget(const Template& targetPrefap, Vec3 at, BallSpriteType kind) {
  SceneObject& target = targetPrefap.Instantiate(at);
  if (kind != BallSpriteType::b_0) {
    if (auto* effect = target.GetComponent<TargetEffect>()) effect->type(kind);
  }
  return target;
}
