/*
 * Forwards a component's requests to its scene object and world, whose schedulers hold the
 * routines and timed calls. Passing *this as owner lets them be stopped together. object_ starts
 * null, so these calls need a component already attached to an object.
 */
#include "platform/core/component.h"

#include "platform/base/drawing_revision.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

Transform& Component::transform() const {
  return object_->transform();
}

World& Component::world() const {
  return object_->world();
}

void Component::enabled(bool value) {
  // Setting the same value again neither bumps the revision nor notifies the world.
  if (enabled_ == value) return;
  enabled_ = value;
  drawing_revision::Bump();
  world().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  // An enabled component still counts as inactive while its object is not active in the hierarchy.
  return enabled_ && object_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  world().routines().Stop(id);
}

void Component::StopAllRoutines() {
  world().routines().StopAllOf(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return world().routines().IsRunning(id);
}

RepeatingCallId Component::InvokeRepeating(std::function<void()> call, float delay, float period) {
  return world().repeatingCalls().Add(*this, std::move(call), delay, period);
}

RepeatingCallId Component::Invoke(std::function<void()> call, float delay) {
  // A period of 0 marks a call that runs once.
  return world().repeatingCalls().Add(*this, std::move(call), delay, 0);
}

void Component::CancelInvoke(RepeatingCallId id) {
  world().repeatingCalls().Cancel(id);
}

void Component::CancelInvoke() {
  world().repeatingCalls().CancelAllOf(*this);
}
