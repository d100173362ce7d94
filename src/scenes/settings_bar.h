#pragma once
// The settings bar of a screen: the gear button that opens it, the dimmed panel behind it, the
// bar with the sound and music switches, the ways to the menus and the list of languages, and
// the quit dialog.

class BottomControl;
class SceneObject;

namespace scenes {
struct SettingsBarOptions {
  bool gearButton = true;  // the screen has its own button that opens the bar
  bool levels = false;     // the bar leads to the level selection
  bool menu = false;       // the bar leads to the menu of the current mode
  bool languages = false;  // the bar opens the list of languages
};

BottomControl& BuildSettingsBar(SceneObject& canvas, SettingsBarOptions options);
}  // namespace scenes
