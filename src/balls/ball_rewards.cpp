/*
 * Places template copies at a position; a score number also gets its points in its object name,
 * such as "number_50".
 */
#include "balls/ball_rewards.h"

#include "platform/scene_object.h"
#include "platform/template.h"

SceneObject& ShowScoreNumber(const Template& numberPrefap, Vec3 at, int points) {
  SceneObject& number = numberPrefap.Instantiate(at);
  number.name("number_" + std::to_string(points));
  return number;
}

SceneObject& LaunchTarget(const Template& targetPrefap, Vec3 at, BallSpriteType /*kind*/) {
  return targetPrefap.Instantiate(at);
}
