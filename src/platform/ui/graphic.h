#pragma once
// The base of the widgets that draw something in their layout rectangle (Image, Text). A
// graphic's object always has a UiRect; one is added if the scene did not give it one.

#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

class DrawTarget;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void color(Color value) { drawing_revision::Set(color_, value); }
  // A raycast target takes pointer presses, so the world under it does not see them (see
  // EventSystem::IsPointerOverUi). Buttons and scroll areas always do; plain graphics only when
  // asked to, so a full-screen picture does not block the game behind it by accident.
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool value) { raycastTarget_ = value; }
  // Multiplied into the colour when drawing; a Button sets it to show its pressed state.
  Color tint() const { return tint_; }
  void tint(Color value) { drawing_revision::Set(tint_, value); }
  Color drawColor() const;

  UiRect& rect();
  const UiRect& rect() const;

  void Awake() override;
  // Draws the widget; `clip` is the screen area it may cover.
  virtual void Draw(DrawTarget& target, const ScreenRect& clip) = 0;

 private:
  Color color_{};
  Color tint_{};
  bool raycastTarget_ = false;
};
