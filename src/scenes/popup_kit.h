#pragma once
// Builders of the popups and panels over a screen: a dimmed screen that takes every press with
// a panel in its middle, the panel's title, captions, buttons and coin count. The play scene's
// popups and the map's coin shop are built from these.

#include <string>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/ui/button.h"

class SceneObject;
class Text;

namespace scenes::popup_kit {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kPanelSize{800, 1000};
inline constexpr Vec2 kSmallPanelSize{800, 620};
inline constexpr Vec2 kWideButtonSize{360, 116};
inline constexpr float kRoundButton = 130;
inline constexpr float kCloseButton = 100;
inline constexpr int kTitleFont = 60;
inline constexpr int kValueFont = 60;
inline constexpr int kCaptionFont = 42;
inline constexpr int kButtonFont = 50;

// The title sits in the panel's coloured head.
float HeadY(Vec2 panelSize);
// A popup: the dimmed screen (taking every press) with nothing on it yet.
SceneObject& CreatePopup(const std::string& name, SceneObject& canvas);
SceneObject& CreatePanel(SceneObject& popup, Vec2 size, const char* art);
// The panel's title in its head.
Text& CreateTitle(SceneObject& panel, Vec2 panelSize, const std::string& text);
Text& CreateLabel(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, int font,
                  const std::string& text);
Text& CreateCaption(SceneObject& parent, Vec2 at, const std::string& text);
Button& CreateRoundButton(const std::string& name, SceneObject& parent, Vec2 at, const char* art,
                          float size = kRoundButton);

struct WideButton {
  Button& button;
  Text& label;
};
WideButton CreateWideButton(const std::string& name, SceneObject& parent, Vec2 at,
                            const std::string& text, Vec2 size = kWideButtonSize);
// A coin picture with a number beside it.
Text& CreateCoinCount(const std::string& name, SceneObject& parent, Vec2 at);

// Calls `call` with `target` on a press, while the target lives.
template <class T, class Call>
void OnPressOf(Button& button, T& target, Call call) {
  button.AddListener([handle = Handle<T>(&target), call] {
    if (handle) call(*handle);
  });
}
}  // namespace scenes::popup_kit
