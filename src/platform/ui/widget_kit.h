#pragma once
// Small builders of interface widgets, shared by every screen, popup, dialog and panel of the
// game and by the ad stand-ins: positioned rectangles, the one dimmed backdrop that takes every
// press behind a cover, pictures, labels and buttons, in the interface's one look.

#include <functional>
#include <string>

#include "platform/base/math.h"

class Button;
class Image;
class SceneObject;
class Sprite;
class Text;

namespace widget_kit {
inline constexpr Color kLabelColour{1, 1, 1, 1};
inline constexpr Color kLabelOutline{0.23f, 0.14f, 0.25f, 1};
inline constexpr float kLabelOutlineWidth = 4;
// The dim laid over the screen behind every popup, dialog, panel and bar.
inline constexpr Color kDimColour{0.05f, 0.02f, 0.1f, 0.62f};

// A picture of the interface art (assets/art/ui/<name>.svg).
const Sprite* UiArt(const std::string& name);
// A widget anchored at `anchor` of its parent, its pivot `position` away from there.
SceneObject& CreateWidget(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size);
// A widget that fills its parent.
SceneObject& CreateFilling(const std::string& name, SceneObject& parent);
// Draws `object` as a flat `colour` that takes every press landing on it (the backdrop under a
// popup, a dialog, a panel or a full-screen card).
Image& AddBackdrop(SceneObject& object, Color colour = kDimColour);
// A widget filling `parent`, drawn as a backdrop.
SceneObject& CreateBackdrop(const std::string& name, SceneObject& parent,
                            Color colour = kDimColour);
Image& AddImage(SceneObject& object, const Sprite* sprite);
// A picture button calling `onPress`.
Button& AddButton(SceneObject& object, const Sprite* art, std::function<void()> onPress);
// A white label with the interface's dark outline.
Text& AddLabel(SceneObject& object, int fontSize, const std::string& initial);
// A centred label in `colour`, without an outline.
Text& AddPlainLabel(SceneObject& object, const std::string& text, int fontSize, Color colour);
// A button showing `art` with a white `caption` on it; a press runs `onPress`.
Button& AddCaptionedButton(SceneObject& object, const Sprite* art, const std::string& caption,
                           std::function<void()> onPress);
}  // namespace widget_kit
