/*
 * Switches map pictures and button colliders on or off by their height relative to the camera. Add
 * collects root objects, Measure turns them into a flat list of height ranges, and ShowNear
 * compares that list with a band around the view. The two optional fields tell Update which of
 * these results are out of date.
 */
#include "screens/map_culling.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

void MapCulling::Add(SceneObject& object) {
  roots_.push_back(object.handle());
  // Forces a new measurement on the next Update, as an empty optional equals no scale.
  measuredAtScale_.reset();
}

void MapCulling::Update() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  if (measuredAtScale_ != transform().lossyScale()) Measure();
  const float y = camera->transform().position().y;
  const float halfView = camera->orthographicSize();
  const float margin = halfView;
  // With a half view of 5 the band reaches 10 each way and is kept until the camera has moved
  // 1.25, well inside the 5 of margin.
  if (sortedAtY_ && std::abs(y - *sortedAtY_) < margin / 4) return;
  ShowNear(y - halfView - margin, y + halfView + margin);
  sortedAtY_ = y;
}

// Hidden parts (stars not earned, digits of short numbers) are measured too: they may show later.
void MapCulling::Measure() {
  parts_.clear();
  for (const Handle<SceneObject>& root : roots_) {
    if (!root) continue;
    for (SpriteRenderer* renderer : root->GetComponentsInChildren<SpriteRenderer>(true)) {
      const Bounds bounds = renderer->bounds();
      parts_.push_back({Handle<Component>(renderer), bounds.min().y, bounds.max().y});
      // The collider takes the picture's height range, so both switch together.
      if (Collider* collider = renderer->object().GetComponent<Collider>())
        parts_.push_back({Handle<Component>(collider), bounds.min().y, bounds.max().y});
    }
  }
  measuredAtScale_ = transform().lossyScale();
  // The new parts have not been sorted yet, so Update must not skip ShowNear.
  sortedAtY_.reset();
}

void MapCulling::ShowNear(float viewBottom, float viewTop) {
  for (const Part& each : parts_) {
    if (each.part) each.part->enabled(each.top >= viewBottom && each.bottom <= viewTop);
  }
}
