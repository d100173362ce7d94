#pragma once
// The pause popup: freezes the game while open and offers resume, replay, the level selection,
// the menu and the sound and music switches. Its scene changes wait on real time.

#include "platform/core/component.h"

class Button;

class PausePopup : public Component {
 public:
  void Close();
  void Replay();
  void Next();
  void GotoMenu();
  // Each flips its switch and puts the switch's new picture on `pressed` (the pressed button).
  void ChangeSoundStatus(Button* pressed);
  void ChangeMusicStatus(Button* pressed);

  void OnEnable() override;
  // The game stays frozen while the popup shows, whatever resumed it beneath.
  void Update() override;

 private:
  enum class Way { kReplay, kSelectLevel, kHome };
  void Leave(Way way);
  Routine LeaveAfterFade(Way way);
  bool leaving_ = false;
};
