/*
 * Each call picks its conversion afresh, so a mapping set between two calls takes effect at the
 * second.
 */
#include "platform/render/screen_to_world.h"

#include <utility>

#include "platform/render/camera.h"

namespace {
ScreenToWorld::Mapping& CurrentMapping() {
  static ScreenToWorld::Mapping mapping;
  return mapping;
}
}  // namespace

void ScreenToWorld::Set(Mapping mapping) {
  CurrentMapping() = std::move(mapping);
}

Vec2 ScreenToWorld::Convert(Vec2 screenPixels) {
  if (const Mapping& mapping = CurrentMapping()) return mapping(screenPixels);
  if (const Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(screenPixels).xy();
  return DefaultMapping(screenPixels);
}

Vec2 ScreenToWorld::DefaultMapping(Vec2 screenPixels) {
  // 2 * 5.2 / 960 is about 0.0108 units per pixel: pixel (270, 480) becomes (0, 0) and (270, 0)
  // becomes (0, 5.2).
  const float unitsPerPixel = 2 * kDefaultHalfHeight / kDefaultHeight;
  return {(screenPixels.x - kDefaultWidth / 2) * unitsPerPixel,
          (kDefaultHeight / 2 - screenPixels.y) * unitsPerPixel};
}
