/*
 * Turns the frame's pointer edges into OnPointerDown and OnPointerUp calls on scene objects.
 * DispatchPointer reads the edges from Input, Press finds the target and keeps it in pressed_, and
 * Release notifies that same target without a second hit test.
 */
#include "platform/input/pointer_dispatch.h"

#include "platform/core/component_messages.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/screen_to_world.h"

void PointerDispatchSystem::DispatchPointer() {
  const bool pressed = Input::GetPointerDown();
  const bool released = Input::GetPointerUp();
  if (pressed && released && !Input::GetPointer()) {
    // A tap within one frame: its press, then its release.
    Press();
    Release();
    return;
  }
  // A release of an earlier press comes before a new press in the same frame.
  if (released) Release();
  if (pressed) Press();
}

SceneObject* PointerDispatchSystem::ObjectAt(Vec2 world) {
  SceneObject* nearest = nullptr;
  float nearestZ = 0;
  for (Collider* collider : Physics::OverlapPoint(world)) {
    SceneObject& object = collider->object();
    const float z = object.transform().position().z;
    // The strict comparison keeps the first collider found when two share a z.
    if (!nearest || z < nearestZ) {
      nearest = &object;
      nearestZ = z;
    }
  }
  return nearest;
}

void PointerDispatchSystem::Press() {
  SceneObject* target = ObjectAt(ScreenToWorld::Convert(Input::pressPosition()));
  pressed_ = target;
  if (target) SendToComponents(*target, [](Component& c) { c.OnPointerDown(); });
}

void PointerDispatchSystem::Release() {
  SceneObject* target = pressed_.get();
  // Cleared before the message goes out, so a further release without a new press finds no target.
  pressed_.reset();
  if (target && !target->destroyPending()) {
    SendToComponents(*target, [](Component& c) { c.OnPointerUp(); });
  }
}
