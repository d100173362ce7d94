#pragma once
// The settings bar of a screen: the gear button that opens it, the dimmed panel behind it, the
// bar with the sound and music switches (and, on play, the ways back to the menus) and the quit
// dialog.

class BottomControl;
class SceneObject;

namespace scenes {
struct SettingsBarOptions {
  bool gearButton = true;  // the screen has its own button that opens the bar
  bool menuPaths = false;  // the bar leads to level selection and to the menu
};

BottomControl& BuildSettingsBar(SceneObject& canvas, SettingsBarOptions options);
}  // namespace scenes
