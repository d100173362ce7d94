#pragma once
// Sends an engine message (a trigger contact, a pointer press) to the components of one object.

#include <cstddef>

#include "platform/base/handle.h"
#include "platform/core/scene_object.h"

// Calls `hook(component)` on every enabled component of `object` that is not being destroyed.
// Stops as soon as a call destroys or deactivates the object. Components added by a call are
// reached too.
template <class Hook>
void SendToComponents(SceneObject& object, Hook&& hook) {
  const Handle<SceneObject> target(object);
  for (size_t i = 0; target && i < object.components().size(); ++i) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    Component& component = *object.components()[i];
    if (component.enabled() && !component.destroyPending()) hook(component);
  }
}
