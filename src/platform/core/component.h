#pragma once
// A component is a piece of behaviour attached to a scene object. The engine calls its hooks:
//
//   Awake        once, the first time its object is active (at creation, or at first activation)
//   OnEnable     after Awake and on every later activation
//   Start        once, before its first Update (in the frame after it awoke)
//   Update       every frame while its object is active and it is enabled
//   OnDisable    on deactivation and before destruction
//   OnDestroy    once, when its object (or it) is destroyed, if it had awoken
//   OnTriggerEnter  when a trigger contact with another object begins (after the physics step)
//   OnPointerDown / OnPointerUp  a press over its object's collider, and that press's release
//   OnInterfaceDraw  when the interface is drawn
//
// A class may override executionOrder(): lower runs first; ties run in creation order.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/handle.h"
#include "platform/core/repeating_calls.h"
#include "platform/core/routine.h"
#include "platform/core/routine_scheduler.h"

class SceneObject;
class Transform;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const Lifetime& lifetime() const { return lifetime_; }
  Handle<Component> handle() { return Handle<Component>(this); }

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Active in the scene and enabled: its Update runs.
  bool isActiveAndEnabled() const;
  // Destroy has been called on it (or its object) and it goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  virtual int executionOrder() const { return 0; }

  // Starts a routine owned by this component; its first step runs before this returns.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  // Calls `call` after `delay` game seconds and then every `period` seconds, until cancelled.
  RepeatingCallId InvokeRepeating(std::function<void()> call, float delay, float period);
  // Calls `call` once after `delay` game seconds.
  RepeatingCallId Invoke(std::function<void()> call, float delay);
  void CancelInvoke(RepeatingCallId id);
  void CancelInvoke();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnInterfaceDraw() {}

 private:
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;
  friend class RepeatingCalls;

  SceneObject* object_ = nullptr;
  Lifetime lifetime_;
  uint64_t creationIndex_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  // Whether the class has an Update of its own (set when added; the engine's step calls only
  // those, so the hundreds of cells, pictures and widgets without one cost nothing per step).
  bool updates_ = true;
  bool inUpdates_ = false;  // in the world's update list
  bool destroyPending_ = false;
  int routineCount_ = 0;
  int repeatingCount_ = 0;
};
