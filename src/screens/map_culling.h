#pragma once
// Keeps only the world map's pictures (and level buttons' colliders) near the camera's view
// live. The map is many screens tall and carries a thousand pictures (pieces, stones, level
// buttons with their digits and stars); drawing a frame would otherwise walk every one of them
// to find the few on screen, and each physics step would check every button. The pictures and
// colliders of the objects given to `Add` (which never move on the map) are enabled while they
// reach into the view or a margin of half a view above and below it, and disabled otherwise;
// they are sorted again only when the camera has moved a quarter of that margin, and measured
// again when the map is scaled (a new window shape). Runs after the camera has moved.

#include <optional>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class SceneObject;

class MapCulling : public Component {
 public:
  // The pictures and colliders of `object` and of everything under it live only near the view.
  void Add(SceneObject& object);

  // After the camera (and the level buttons' first placement of it) has moved.
  int executionOrder() const override { return 10; }
  void Update() override;

 private:
  struct Part {
    Handle<Component> part;     // a picture, or a button's collider
    float bottom = 0, top = 0;  // world heights it covers
  };
  void Measure();
  void ShowNear(float viewBottom, float viewTop);

  std::vector<Handle<SceneObject>> roots_;
  std::vector<Part> parts_;
  std::optional<Vec3> measuredAtScale_;  // the map's scale when the parts were measured
  std::optional<float> sortedAtY_;       // the camera's height when they were last sorted
};
