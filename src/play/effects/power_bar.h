#pragma once
// A keyboard-driven power bar for debugging on the desktop: the right arrow fills it and the left
// arrow empties it, one point per frame out of 100. At creation it also puts a marker ball at the
// world point under its own widget.

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class Image;
class UiRect;

class PowerBar : public Component {
 public:
  Handle<Image> powerBar;
  Vec3 position;
  Template ballPrefaps;

  void Awake() override;
  void Update() override;

  float fill() const { return power / powerMax; }

 private:
  // The world point under the widget's anchored position, read as a screen point measured from
  // the screen's centre (halves rounded down).
  Vec3 WorldPointUnderWidget() const;

  float power = 0;
  float powerMax = 100;
  Handle<UiRect> rectTrans;
};
