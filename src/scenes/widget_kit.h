#pragma once
// Small builders of interface widgets shared by the play scene's interface and its popups.

#include <string>

#include "platform/base/math.h"

class Button;
class Image;
class SceneObject;
class Sprite;
class Text;

namespace scenes {
inline constexpr Color kLabelColour{1, 1, 1, 1};
inline constexpr Color kLabelOutline{0.23f, 0.14f, 0.25f, 1};
inline constexpr float kLabelOutlineWidth = 4;

// A picture of the interface art (assets/art/ui/<name>.svg).
const Sprite* UiArt(const std::string& name);
// A widget anchored at `anchor` of its parent, its pivot `position` away from there.
SceneObject& CreateWidget(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size);
Image& AddImage(SceneObject& object, const Sprite* sprite);
// A white label with the interface's dark outline.
Text& AddLabel(SceneObject& object, int fontSize, const std::string& initial);
}  // namespace scenes
