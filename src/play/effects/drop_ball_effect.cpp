#include "play/effects/drop_ball_effect.h"

#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

void DropBallEffect::Awake() {
  renderer();
  rig = object().GetComponent<Rigidbody>();
  if (!rig) return;
  rig->gravityScale(kGravityScale);
  // A little sideways push, never +2, and always a small hop upwards first.
  rig->velocity({static_cast<float>(Random::Range(-2, 2)), 1});
}

void DropBallEffect::Update() {
  if (transform().position().y < kRemoveBelowY) World::current().Destroy(object());
}
