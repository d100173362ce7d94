#pragma once
// An orthographic camera looking down the z axis at its object's position. It shows
// 2 * orthographicSize world units of height over the screen's height and as much width as the
// screen's shape gives. World y grows upwards; screen pixels have y growing downwards from the
// top-left corner. The camera's rotation is not used.

#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class Camera : public Component {
 public:
  ~Camera() override;

  // The first active and enabled camera whose object is named "Main Camera" or tagged
  // "MainCamera"; if there is none, the first active and enabled camera; else nullptr.
  static Camera* main();

  // Half of the visible height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float halfHeight) { drawing_revision::Set(orthographicSize_, halfHeight); }

  // The screen's size in pixels.
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height.
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  // The world point under a screen pixel, on the plane z = 0.
  Vec3 ScreenToWorldPoint(Vec2 screenPx) const;
  // The screen pixel showing a world point (z is ignored).
  Vec2 WorldToScreenPoint(Vec3 world) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5;
  bool registered_ = false;
};
