/*
 * Keeps a process-wide list of enabled cameras, from which main() picks the one to look through.
 * OnEnable and OnDisable maintain that list, and registered_ holds each camera to one entry at
 * most. Both point conversions share pixelsPerUnit(), so they undo each other in x and y.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace {
// Keeps pixelsPerUnit() from dividing by zero or going negative when the size is set to zero or
// less.
constexpr float kMinOrthographicSize = 1e-6f;

std::vector<Camera*>& Registered() {
  static std::vector<Camera*> cameras;
  return cameras;
}

bool IsMainCamera(const Camera& camera) {
  return camera.object().name() == "Main Camera" || camera.object().tag() == "MainCamera";
}

// The earliest-created active camera that passes `accept`, or nullptr.
template <class Accept>
Camera* FirstActive(Accept accept) {
  Camera* best = nullptr;
  for (Camera* c : Registered()) {
    if (!c->isActiveAndEnabled() || !accept(*c)) continue;
    // The list is in order of enabling, which changes when a camera is switched off and on;
    // comparing creation indices keeps the choice independent of that.
    if (!best || c->object().creationIndex() < best->object().creationIndex()) best = c;
  }
  return best;
}
}  // namespace

// The list holds raw pointers, so a destroyed camera must leave it; after an earlier OnDisable
// this does nothing.
Camera::~Camera() {
  OnDisable();
}

void Camera::OnEnable() {
  if (registered_) return;
  Registered().push_back(this);
  registered_ = true;
}

void Camera::OnDisable() {
  if (!registered_) return;
  std::erase(Registered(), this);
  registered_ = false;
}

Camera* Camera::main() {
  if (Camera* tagged = FirstActive(IsMainCamera)) return tagged;
  return FirstActive([](const Camera&) { return true; });
}

int Camera::pixelWidth() const {
  return Screen::width();
}
int Camera::pixelHeight() const {
  return Screen::height();
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// With the default size of 5 on a screen 960 pixels high this is 960 / (2 * 5) = 96.
float Camera::pixelsPerUnit() const {
  return static_cast<float>(pixelHeight()) /
         (2 * std::max(orthographicSize_, kMinOrthographicSize));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPx) const {
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  return {eye.x + (screenPx.x - pixelWidth() * 0.5f) / ppu,
          eye.y - (screenPx.y - pixelHeight() * 0.5f) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  return {pixelWidth() * 0.5f + (world.x - eye.x) * ppu,
          pixelHeight() * 0.5f - (world.y - eye.y) * ppu};
}
