#pragma once
// Small builders of interface widgets shared by the scenes: a laid-out widget, a picture, a label
// in the game's outlined style and a picture button with its press handler.

#include <functional>
#include <string>

#include "platform/base/math.h"

class Button;
class Image;
class SceneObject;
class Sprite;
class Text;

namespace scenes {
// The interface picture art/ui/<name>.svg.
const Sprite* UiArt(const std::string& name);
// A widget of `size` anchored at `anchor` of its parent, its centre `position` away from there.
SceneObject& CreateWidget(const std::string& name, SceneObject& parent, Vec2 anchor,
                          Vec2 position, Vec2 size);
// A widget that fills its parent.
SceneObject& CreateFilling(const std::string& name, SceneObject& parent);
// A picture that keeps its proportions.
Image& AddImage(SceneObject& object, const Sprite* sprite);
// A white label with the game's dark outline.
Text& AddLabel(SceneObject& object, int fontSize, const std::string& initial);
// A picture button calling `onPress`.
Button& AddButton(SceneObject& object, const Sprite* art, std::function<void()> onPress);
}  // namespace scenes
