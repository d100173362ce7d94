#pragma once
// Keeps an interface widget over a point of the world: a scene object's position (plus an
// offset) or a fixed point. Labels and bars that belong to world objects (the shots label on the
// swap button, the power bar under the shooter) stay with them on every screen shape.

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class SceneObject;

class WidgetOverWorldPoint : public Component {
 public:
  Handle<SceneObject> target;  // followed when set
  Vec3 offset;                 // from the target, or the fixed point when there is none

  void Awake() override { Place(); }
  void Update() override { Place(); }

 private:
  void Place();
};
