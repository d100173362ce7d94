/*
 * Fits the map to the screen's width and passes its vertical limits to the camera. The scale and
 * position are applied first, because the topmost piece's height and bounds are then read in world
 * units.
 */
#include "screens/map_generator.h"

#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "screens/world_camera_behaviour.h"

void MapGenerator::Start() {
  Fit();
}

void MapGenerator::Fit() {
  const Camera* camera = cam ? cam->object().GetComponent<Camera>() : nullptr;
  if (!camera) {
    debug::LogWarning("world map: no map camera");
    return;
  }
  // View width in pixels at 100 per unit, divided by the map's width: half view 5 on a 540 by 960
  // screen gives 562.5 / 800, about 0.70.
  const float s = 2 * camera->orthographicSize() * static_cast<float>(Screen::width()) /
                  static_cast<float>(Screen::height()) * 100 / BASE_WIDTH;
  transform().localScale({s, s, 0});
  transform().position({0, 0, 0});
  const int pieces = transform().childCount();
  if (pieces == 0) return;
  const Transform* top = transform().GetChild(pieces - 1);
  const SpriteRenderer* picture = top->object().GetComponent<SpriteRenderer>();
  const float height = picture ? picture->bounds().size.y : 0;
  // The piece's position plus half its height is taken as the map's upper edge.
  cam->SetBoundary(0, top->position().y + height * 0.5f);
}
