#include "scenes/pause_on_focus_loss.h"

#include "platform/audio/audio_system.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

void PauseOnFocusLoss::Awake() {
  listenerId_ = Application::AddFocusListener([this](bool focused) { OnFocusChanged(focused); });
  // A scene that starts out of focus runs once the player is back, whatever the scene before
  // left the time scale at (a popup's freeze given back as that scene went would hold it for good).
  if (!Application::isFocused()) {
    Time::timeScale(1);
    Freeze();
  }
}

void PauseOnFocusLoss::OnDestroy() {
  Application::RemoveFocusListener(listenerId_);
  if (pausedByFocus_) Thaw();
}

void PauseOnFocusLoss::OnFocusChanged(bool focused) {
  if (focused) {
    Thaw();
  } else {
    Freeze();
  }
}

void PauseOnFocusLoss::Freeze() {
  if (pausedByFocus_) return;
  pausedByFocus_ = true;
  freeze_.Freeze();
  Input::Reset();
  if (AudioSystem* audio = AudioSystem::current()) audio->PauseAll(true);
  debug::Log("focus lost: play paused");
}

void PauseOnFocusLoss::Thaw() {
  if (!pausedByFocus_) return;
  pausedByFocus_ = false;
  freeze_.Release();
  if (AudioSystem* audio = AudioSystem::current()) audio->PauseAll(false);
  debug::Log("focus back: play resumed");
}
