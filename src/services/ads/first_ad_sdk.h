#pragma once
// The seam of the first advertising SDK: an interstitial and one rewarded-video object, each
// with load, is-loaded, show and events. Implementations deliver every event on the main loop,
// possibly inside the call that caused it, in any order and more than once; the wrappers cope.
// See ad_sdks.h for the implementations.

#include <functional>
#include <memory>
#include <string>

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  // Loads with an empty (default) ad request.
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdClosed;
};

class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  // Loads a video of this ad unit with an empty (default) ad request.
  virtual void LoadAd(const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  std::function<void()> onAdOpening;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdClosed;
  // The video was watched far enough to earn its reward.
  std::function<void()> onAdRewarded;
};

class FirstAdSdk {
 public:
  virtual ~FirstAdSdk() = default;
  virtual void Initialize(const std::string& appId) = 0;
  // A new interstitial of this ad unit, not loaded yet.
  virtual std::unique_ptr<InterstitialAd> NewInterstitial(const std::string& adUnitId) = 0;
  // The SDK's single rewarded-video object.
  virtual RewardBasedVideoAd& rewardBasedVideo() = 0;
};
