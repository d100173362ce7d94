#pragma once
// Scales the world map to the screen's width and tells the map camera how far up the map
// reaches. The map object's children are its pieces, the topmost last (a group of other
// objects, such as the level buttons, may come first).

#include "platform/base/handle.h"
#include "platform/core/component.h"

class WorldCameraBehaviour;

class MapGenerator : public Component {
 public:
  float BASE_WIDTH = 800;  // the map's width in pixels, at 100 pixels per world unit
  Handle<WorldCameraBehaviour> cam;

  // Before the level buttons read their positions.
  int executionOrder() const override { return -10; }
  void Start() override;
  // Scales and limits the map again for the current screen shape.
  void Fit();
};
