#pragma once
// The settings bar: sound and music switches, a quit dialog and the two ways back to the menus.
// While the bar is open the game is paused. Home and play each carry one; the home screen's back
// key opens its quit dialog.

#include <optional>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/time_freeze.h"

class Button;
class SceneObject;

class BottomControl : public Component {
 public:
  static inline Handle<BottomControl> instance;

  Handle<SceneObject> settingBar;
  Handle<SceneObject> settingBarPanel;  // behind the bar
  bool isShowSetting = false;
  Handle<SceneObject> quitDilog;
  Handle<Button> bSound;
  Handle<Button> bMusic;

  // Shows the sound manager's switch states on the two buttons.
  void InitAudioStatus();
  void bSettingClick();
  void Close();
  // Flip a switch and show its new state on the button pressed.
  void ChangeSoundStatus();
  void ChangeMusicStatus();
  // Leave for level selection / for the menu of the current mode, on real time.
  void Next();
  void GotoMenu();
  void QuitGame();
  void YesQuit();
  void NoQuit();

  // The scene change started by Next or GotoMenu, if any.
  std::optional<RoutineId> sceneChange() const { return sceneChange_; }

  void Awake() override;
  void Start() override;

 private:
  void ShowBar(bool show);
  void LeaveFor(const char* sceneName);
  std::optional<RoutineId> sceneChange_;
  TimeFreeze freeze_;  // the open bar's, counted with the panels' (they may close in any order)
};
