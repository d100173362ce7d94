#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/core/component_messages.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace {
// Frame times summed in floating point fall a hair short of whole steps.
constexpr double kStepTolerance = 1e-6;

// Both sides of a contact still take part: alive, active, enabled and not being destroyed.
bool Deliverable(const Collider* collider) {
  return collider && collider->isActiveAndEnabled() && !collider->destroyPending() &&
         !collider->object().destroyPending();
}
}  // namespace

PhysicsSystem::PhysicsSystem() {
  delivering_.reserve(64);
}

void PhysicsSystem::Simulate(float gameDelta) {
  const double step = Time::fixedDeltaTime();
  accumulator_ += gameDelta;
  int steps = 0;
  while (accumulator_ + kStepTolerance >= step && steps < kMaxStepsPerFrame) {
    accumulator_ = std::max(0.0, accumulator_ - step);
    RunStep();
    ++steps;
  }
  accumulator_ = std::min(accumulator_, step);
  world_.WriteInterpolatedPoses(static_cast<float>(accumulator_ / step));
}

void PhysicsSystem::RunStep() {
  world_.Step(Time::fixedDeltaTime());
  world_.WriteBackPoses();
  DeliverTriggerContacts();
}

void PhysicsSystem::DeliverTriggerContacts() {
  world_.TakeTriggerContacts(delivering_);
  for (const TriggerContact& contact : delivering_) {
    // A handler of an earlier contact may have destroyed, deactivated or disabled either side.
    Collider* a = contact.a.get();
    Collider* b = contact.b.get();
    if (!Deliverable(a) || !Deliverable(b)) continue;
    SceneObject& objectA = a->object();
    SceneObject& objectB = b->object();
    SendToComponents(objectA, [&objectB](Component& c) { c.OnTriggerEnter(objectB); });
    SendToComponents(objectB, [&objectA](Component& c) { c.OnTriggerEnter(objectA); });
  }
  delivering_.clear();
}
