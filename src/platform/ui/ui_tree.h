#pragma once
// The interface widgets of the running world in drawing order: canvases by sortingOrder, each
// walked depth-first (a parent before its children). Only active objects are listed. Children of
// a ScrollArea are clipped to its rectangle, which both drawing and pointer hit tests respect.

#include <vector>

#include "platform/ui/ui_rect.h"

class SceneObject;

struct UiElement {
  SceneObject* object = nullptr;
  ScreenRect clip;  // the area the element may draw in and be hit in
};

class Canvas;

namespace ui_tree {
// Every canvas, in drawing order.
std::vector<UiElement> Collect();
// One canvas's elements into `elements` (emptied first; its memory is kept for the next frame).
void CollectCanvas(Canvas& canvas, std::vector<UiElement>& elements);
// The topmost element under a screen point that takes pointer presses (a Button, a ScrollArea or
// a raycast-target Graphic), or nullptr.
SceneObject* HitTest(const std::vector<UiElement>& elements, Vec2 screenPoint);
}  // namespace ui_tree
