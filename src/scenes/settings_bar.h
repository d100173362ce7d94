#pragma once
// The settings bar of a screen: the gear button that opens it, the dimmed panel behind it, the
// bar with the sound and music switches and the ways to the menus, and the quit dialog.

class BottomControl;
class SceneObject;

namespace scenes {
struct SettingsBarOptions {
  bool gearButton = true;  // the screen has its own button that opens the bar
  bool levels = false;     // the bar leads to the level selection
  bool menu = false;       // the bar leads to the menu of the current mode
};

BottomControl& BuildSettingsBar(SceneObject& canvas, SettingsBarOptions options);
}  // namespace scenes
