#pragma once
// The rewarded video of the first advertising SDK: 50 coins, saved at once, for a video watched
// to the end after ShowRewardAdd2. A show pays at most once, however often the SDK reports the
// reward, and nothing is paid for a video closed early or for a reward no show asked for.

#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "services/ads/ad_settings.h"
#include "services/ads/first_ad_sdk.h"

class AdManagervideo : public Component {
 public:
  static AdManagervideo* Instance() { return instance_.get(); }

  static constexpr int kRewardCoins = 50;

  std::string appId = ad_settings::kFirstSdkAppId;
  std::string rewardId = ad_settings::kRewardedUnitId;
  // True once the current show has paid out or must not pay out. True before any show, so a
  // reward reported without a show of ours pays nothing.
  bool Adschek = true;
  // Set when the SDK reports a reward, cleared when a video opens, closes or fails to load.
  bool reward = false;

  // Shows a loaded video that pays kRewardCoins when watched to the end; else does nothing.
  // Returns whether one was shown.
  bool ShowRewardAdd2();
  // Shows a loaded video that pays nothing.
  void ShowRewardAdd();

  void Awake() override;
  void Start() override;

 private:
  void Subscribe(RewardBasedVideoAd& video);
  void LoadVideo();
  Routine LoadVideoNextFrame();
  void OnRewarded();

  static inline Handle<AdManagervideo> instance_;
  RewardBasedVideoAd* rewardBasedVideo = nullptr;
};
