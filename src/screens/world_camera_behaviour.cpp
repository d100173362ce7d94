#include "screens/world_camera_behaviour.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"

void WorldCameraBehaviour::SetBoundary(float min, float max) {
  boundary = {min, max};
}

void WorldCameraBehaviour::UpdateCamera() {
  Transform& camera = transform();
  camera.position(Vec3::Lerp(camera.position(), targetPosition, lerpValue));
}

void WorldCameraBehaviour::Update() {
  if (Time::timeScale() <= 0) return;
  if (Input::GetPointerDown()) BeginDragUnlessOnButton();
  if (Input::GetPointerUp()) isDragging = false;
  if (Input::GetPointer() && isDragging) Drag();
  UpdateCamera();
}

// A press on a level button (or on the interface over the map) is not a drag.
void WorldCameraBehaviour::BeginDragUnlessOnButton() {
  const Camera* camera = object().GetComponent<Camera>();
  const Vec2 pointer = Input::pointerPosition();
  const bool onButton =
      camera && !Physics::OverlapPoint(camera->ScreenToWorldPoint(pointer).xy()).empty();
  if (onButton || EventSystem::IsPointerOverUi()) return;
  isDragging = true;
  tempPosition = pointer;
}

// Screen pixels grow downwards: a finger moving up lowers the camera, so the map follows it.
void WorldCameraBehaviour::Drag() {
  const Vec2 pointer = Input::pointerPosition();
  const float fingerUp = tempPosition.y - pointer.y;
  targetPosition = targetPosition - Vec3{0, fingerUp, 0} * uiworldRatio * 2;
  targetPosition = boundary.ClampCameraPosition(targetPosition, OrthoSize());
  tempPosition = pointer;
}

float WorldCameraBehaviour::OrthoSize() const {
  const Camera* camera = object().GetComponent<Camera>();
  return camera ? camera->orthographicSize() : 0;
}
