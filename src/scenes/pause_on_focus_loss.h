#pragma once
// Freezes play while the game does not have the player's focus (the window lost focus or was
// minimised, or the phone sent the app to the background): the time scale drops to 0 and all
// audio pauses. On return both come back as they were, so a popup that had frozen play stays
// frozen. The pointer is forgotten when focus goes, so a press that was held as the window lost
// focus cannot fire a shot when its release arrives later.

#include "platform/core/component.h"
#include "platform/core/time_freeze.h"

class PauseOnFocusLoss : public Component {
 public:
  bool pausedByFocus() const { return pausedByFocus_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFocusChanged(bool focused);
  void Freeze();
  void Thaw();

  int listenerId_ = -1;
  bool pausedByFocus_ = false;
  // Counted with the panels' freezes: focus coming back under an open dialog leaves it frozen.
  TimeFreeze freeze_;
};
