#pragma once
// The loading screen, the first scene of a run: once its first picture is shown it reads the
// save record and the level table, starts the music, fills its bar in 3 seconds, offers an
// interstitial and moves on to home one second later. The time a browser page spent loading
// before counts towards those 4 seconds.

#include "platform/base/handle.h"
#include "platform/core/component.h"

class Image;

class LoadingControl : public Component {
 public:
  static constexpr float kBarLength = 6;  // the bar grows by twice the frame time: full in 3 s
  static constexpr float kHomeDelay = 1;  // seconds from the full bar to home
  static constexpr int kFrameRate = 60;

  Handle<Image> loadingBar;

  void Start() override;

 private:
  Routine LoadAfterTheFirstPicture();
  Routine StartLoadingBar(float length);
  Routine scnload();

  float secondsAlreadyLoading_ = 0;  // what the platform showed before (Device)
};
