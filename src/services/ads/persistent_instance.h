#pragma once
// The persistent ad wrappers keep the first instance: the first one created survives scene
// loads and later copies (in a scene entered again) remove their own object.

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

// Keeps `self`'s object across loads and makes it `instance`, unless another instance lives:
// then destroys `self`'s object and returns false.
template <class T>
bool BecomePersistentInstance(T& self, Handle<T>& instance) {
  if (instance && instance.get() != &self) {
    self.world().Destroy(self.object());
    return false;
  }
  self.object().KeepAcrossLoads();
  instance = &self;
  return true;
}
