#pragma once
// The map's camera: a drag that starts on empty map scrolls it vertically (the map follows the
// finger), kept inside the map's limits, and the camera eases towards its target each frame.
// Nothing moves while the game is paused.

#include "platform/base/math.h"
#include "platform/core/component.h"
#include "screens/world_map_boundary.h"

class WorldCameraBehaviour : public Component {
 public:
  bool isDragging = false;
  Vec2 tempPosition;       // pointer position (screen pixels) at the last drag step
  float lerpValue = 0.2f;  // share of the remaining distance covered each frame
  Vec3 targetPosition{0, 0, -10};
  float uiworldRatio = 0.01f;  // world units per screen pixel of drag, before the factor 2
  WorldMapBoundary boundary;

  void SetBoundary(float min, float max);
  void UpdateCamera();

  void Update() override;

 private:
  void BeginDragUnlessOnButton();
  void Drag();
  float OrthoSize() const;
};
