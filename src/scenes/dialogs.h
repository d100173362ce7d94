#pragma once
// The popups of the screens around play, built under a canvas and hidden until opened: the
// dimmed dialog they all sit on, the level popup and the rate popup.

#include <functional>
#include <string>

#include "platform/base/math.h"

class SceneObject;

namespace scenes {
inline constexpr Vec2 kWideButtonSize{520, 166};
inline constexpr float kRoundButtonSize = 150;

// A full-screen dim that takes every press behind it, with a panel of `panelSize` in the
// middle titled `title`. Returns the dialog's root (built active); its panel is the child
// named "Panel".
SceneObject& BuildDialog(const std::string& name, SceneObject& canvas, Vec2 panelSize,
                         const std::string& title);
// A green wide button with a label.
SceneObject& BuildWideButton(const std::string& name, SceneObject& parent, Vec2 position,
                             const std::string& label, std::function<void()> onPress);
// A round icon button (art/ui/<art>.svg).
SceneObject& BuildRoundButton(const std::string& name, SceneObject& parent, Vec2 anchor,
                              Vec2 position, const std::string& art, std::function<void()> onPress);

// The level popup of the level selection (hidden).
SceneObject& BuildLevelPopup(SceneObject& canvas);
// The rate popup (hidden) that the end of a level offers.
SceneObject& BuildRatePopup(SceneObject& canvas);
}  // namespace scenes
