#pragma once
// Small builders for the interface that the services draw themselves (the desktop ad stand-in,
// the free-coins panel): a rectangle, a label and a button with a caption.

#include <functional>
#include <string>

#include "platform/base/math.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class SceneObject;
class Sprite;

namespace service_widgets {
// A child of `parent` with a layout rectangle anchored at `anchor`, its pivot `position` away.
SceneObject& Rect(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                  Vec2 size);
// A rectangle filling `parent`, drawn in `colour`, taking the presses that land on it.
SceneObject& Backdrop(const std::string& name, SceneObject& parent, Color colour);
Text& Label(SceneObject& object, const std::string& text, int fontSize, Color colour);
// A button showing `art` with `caption` on it; a press runs `onPress`.
Button& CaptionedButton(SceneObject& object, const Sprite* art, const std::string& caption,
                        std::function<void()> onPress);
}  // namespace service_widgets
