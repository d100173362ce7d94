#include "screens/loading_control.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "game_data/game_manager.h"
#include "game_data/load_game_data.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"
#include "screens/scene_change.h"
#include "services/ads/ad_calls.h"

void LoadingControl::Start() {
  Time::targetFrameRate(kFrameRate);
  secondsAlreadyLoading_ = static_cast<float>(Device::secondsLoadingBeforeStart());
  StartRoutine(LoadAfterTheFirstPicture());
}

// The screen is shown first: the record, the level table and the music are read once it is up.
Routine LoadingControl::LoadAfterTheFirstPicture() {
  const int64_t drawnBefore = Time::drawnFrameCount();
  while (Time::drawnFrameCount() == drawnBefore) co_await WaitForNextFrame{};
  GameManager::LoadSavedData();
  LoadGameData().LoadData();
  if (SoundManager::instance) SoundManager::instance->PlayMusic(AudioClipType::AC_MAIN_MUSIC);
  co_await StartLoadingBar(kBarLength);
}

// A browser has shown its own progress while the page downloaded: that time counts towards the
// loading screen (the bar, then its second), so the player waits 4 s in all, not the download
// and then 4 s more.
Routine LoadingControl::StartLoadingBar(float length) {
  float t = std::min(2 * secondsAlreadyLoading_, length);
  if (loadingBar) loadingBar->fillAmount(t / kBarLength);
  while (t < length - static_cast<float>(Time::kEpsilon)) {
    t += 2 * Time::deltaTime();
    if (loadingBar) loadingBar->fillAmount(t / kBarLength);
    co_await WaitForNextFrame{};
  }
  ad_calls::ShowInterstitial();
  StartRoutine(scnload());
}

// Home follows one second after the bar is full, without a fade, whatever the ad did.
Routine LoadingControl::scnload() {
  const float loadedPastTheBar = secondsAlreadyLoading_ - kBarLength / 2;
  co_await WaitForSeconds{std::clamp(kHomeDelay - loadedPastTheBar, 0.0f, kHomeDelay)};
  World::current().LoadScene(scene_names::kHome);
}
