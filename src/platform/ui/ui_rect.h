#pragma once
// The layout rectangle of an interface widget, placed inside its parent rectangle (the nearest
// ancestor's UiRect, or the canvas) the way a phone UI toolkit does it. All values are reference
// units (see Canvas) with y growing upwards:
//
//   anchorMin / anchorMax  corners of the anchor box, as fractions (0..1) of the parent rectangle
//   pivot                  the rectangle's own reference point, as fractions of its size
//   anchoredPosition       offset of the pivot from its place in the anchor box
//   sizeDelta              size added to the anchor box (the plain size when both anchors agree)
//
// The transform's local scale scales a widget and its children about its pivot; the transform's
// position and rotation are not used by the layout.
//
// World positions go through the main camera: worldPosition() is the world point under the
// widget's pivot, and SetWorldPosition() moves the pivot over a world point (z is dropped), so
// effects can fly to an icon and labels can sit over scene objects.

#include <string>

#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/render/draw_target.h"

class Canvas;
class SceneObject;

inline bool Contains(const ScreenRect& rect, Vec2 point) {
  return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
         point.y <= rect.y + rect.height;
}
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);

class UiRect : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vec2 value) { drawing_revision::Set(anchorMin_, value); }
  Vec2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vec2 value) { drawing_revision::Set(anchorMax_, value); }
  Vec2 pivot() const { return pivot_; }
  void pivot(Vec2 value) { drawing_revision::Set(pivot_, value); }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void anchoredPosition(Vec2 value) { drawing_revision::Set(anchoredPosition_, value); }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vec2 value) { drawing_revision::Set(sizeDelta_, value); }

  // Both anchors at one point of the parent (the usual fixed-size widget).
  void Anchor(Vec2 point) {
    anchorMin(point);
    anchorMax(point);
  }
  // Anchors at the parent's corners with no size added: the widget fills its parent.
  void Stretch();

  // Size in reference units, before any scale.
  Vec2 size() const;
  // Where the widget is on screen, scales included.
  ScreenRect screenRect() const;
  Vec2 screenPivot() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const { return Contains(screenRect(), screenPoint); }
  // Moves the pivot onto a screen point by changing anchoredPosition.
  void SetScreenPosition(Vec2 screenPoint);

  Vec3 worldPosition() const;
  void SetWorldPosition(Vec3 world);

  // The canvas this widget is under (nullptr: laid out against the whole window).
  Canvas* canvas() const;

  // Maps a point of the rectangle (0..size, y up, reference units) to canvas units.
  struct Frame {
    Vec2 origin;       // canvas position of the rectangle's lower-left corner
    Vec2 scale{1, 1};  // canvas units per local unit
    Vec2 size;         // local size
    Vec2 ToCanvas(Vec2 local) const {
      return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
    }
  };
  Frame frame() const;
  // The frame of the rectangle this one is laid out in.
  Frame parentFrame() const;

 private:
  static Frame CanvasFrame();
  // The pivot's position in the parent rectangle's local units.
  Vec2 PivotInParent(const Frame& parent) const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
};

// A new child of `parent` holding a layout rectangle anchored at `anchor` (0..1 of the parent),
// its pivot `position` away from there, `size` big.
SceneObject& CreateRectObject(const std::string& name, SceneObject& parent, Vec2 anchor,
                              Vec2 position, Vec2 size);

// Canvas units (y up) to screen pixels (y down) and back, for the current window.
Vec2 CanvasToScreen(Vec2 canvasPoint);
Vec2 ScreenToCanvas(Vec2 screenPoint);
