#pragma once
// Widget builders of the screens around play, beside the shared kit: a widget that fills its
// parent and a picture button.

#include <functional>
#include <string>

class Button;
class SceneObject;
class Sprite;

namespace scenes {
// A widget that fills its parent.
SceneObject& CreateFilling(const std::string& name, SceneObject& parent);
// A picture button calling `onPress`.
Button& AddButton(SceneObject& object, const Sprite* art, std::function<void()> onPress);
}  // namespace scenes
