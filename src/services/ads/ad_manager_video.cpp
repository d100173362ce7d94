/*
 * Loads a rewarded video, shows it on request and turns the SDK's reward event into saved coins.
 * Start takes the video object from the SDK and hooks its events before the first load.
 * ShowRewardAdd2 arms the payout, ShowRewardAdd shows a video without arming it, and OnRewarded
 * pays and disarms.
 */
#include "services/ads/ad_manager_video.h"

#include "game_data/game_manager.h"
#include "game_data/record_change.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "services/ads/ad_sdks.h"

void AdManagervideo::Awake() {
  instance_ = this;
}

void AdManagervideo::Start() {
  FirstAdSdk* sdk = ad_sdks::first();
  if (!sdk) {
    debug::Log("AdManagervideo: no advertising SDK installed");
    return;
  }
  sdk->Initialize(appId);
  rewardBasedVideo = &sdk->rewardBasedVideo();
  Subscribe(*rewardBasedVideo);
  if (Device::networkReachable()) LoadVideo();
}

void AdManagervideo::Subscribe(RewardBasedVideoAd& video) {
  // The SDK's video object outlives this scene's wrapper: events reach it only while it lives.
  const Handle<AdManagervideo> self(this);
  // Waiting a frame keeps an SDK that reports a failure inside LoadAd from recursing into load
  // after load.
  auto reload = [self] {
    if (self && Device::networkReachable()) self->StartRoutine(self->LoadVideoNextFrame());
  };
  video.onAdOpening = [self] {
    if (self) self->reward = false;
  };
  video.onAdFailedToLoad = [self, reload](const std::string& message) {
    debug::Log("rewarded video failed to load: " + message);
    if (self) self->reward = false;
    reload();
  };
  video.onAdClosed = [self, reload] {
    if (self) self->reward = false;
    reload();
  };
  video.onAdRewarded = [self] {
    if (self) self->OnRewarded();
  };
}

void AdManagervideo::LoadVideo() {
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(rewardId);
}

Routine AdManagervideo::LoadVideoNextFrame() {
  co_await WaitForNextFrame();
  LoadVideo();
}

bool AdManagervideo::ShowRewardAdd2() {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return false;
  // Cleared before Show, so a reward reported during that call still pays.
  Adschek = false;
  rewardBasedVideo->Show();
  return true;
}

void AdManagervideo::ShowRewardAdd() {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
  Adschek = true;
  rewardBasedVideo->Show();
}

void AdManagervideo::OnRewarded() {
  reward = true;
  if (Adschek) return;
  // Set before the coins are added, so a repeated reward event for the same show stops at the
  // check above.
  Adschek = true;
  if (!GameManager::dataSave) GameManager::LoadSavedData();
  if (SaveRecordChange("rewarded video",
                       [](DataSaveModule& record) { record.AddCoins(kRewardCoins); })) {
    debug::Log("rewarded video: +" + std::to_string(kRewardCoins) + " coins");
  }
}
