#pragma once
// Delivers pointer presses to the object whose collider is under the press (OnPointerDown), and
// the release of that press to the same object wherever the release happens (OnPointerUp).
// Screen positions become world points through ScreenToWorld.

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/engine_system.h"

class SceneObject;

class PointerDispatchSystem : public EngineSystem {
 public:
  void DispatchPointer() override;

  // The object under a world point: of the colliders there, the one nearest the viewer (lowest
  // z); nullptr when there is none.
  static SceneObject* ObjectAt(Vec2 world);

 private:
  void Press();
  void Release();

  Handle<SceneObject> pressed_;
};
