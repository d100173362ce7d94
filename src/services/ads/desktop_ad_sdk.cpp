/*
 * Implements both SDK interfaces on top of one AdStandIn, so interstitials, rewarded videos and
 * the second SDK's videos compete for a single card. The first SDK's ads load through a shared
 * delayed helper and give up their loaded state only when a card really opened. The second SDK
 * keeps just a start time and a banner position, and turns the closing of a card into a
 * ShowResult.
 */
#include "services/ads/desktop_ad_sdk.h"

#include <string>

#include "platform/base/handle.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "services/ads/ad_stand_in.h"

namespace {
// Loading shared by the two ads of the first SDK: after a short wait, loaded, or a failure while
// offline. `alive` ends with the ad object, so a late answer never reaches a deleted ad.
template <class Ad>
void StandInLoad(Ad& ad, const Lifetime& alive, bool& loaded, void (*onLoaded)(Ad&)) {
  // Cleared at once, so a reload makes the ad unready until the wait is over, even if an earlier
  // load had succeeded.
  loaded = false;
  AdStandIn::Get().AfterRealSeconds(AdStandIn::kLoadSeconds, alive.Watch(),
                                    [&ad, &loaded, onLoaded] {
                                      // Asked after the wait, so a connection lost during the 0.5
                                      // s fails the load and one regained in time lets it succeed.
                                      if (!Device::networkReachable()) {
                                        if (ad.onAdFailedToLoad) ad.onAdFailedToLoad("offline");
                                        return;
                                      }
                                      // Set before onLoaded, so a handler that calls Show straight
                                      // away finds the ad loaded.
                                      loaded = true;
                                      onLoaded(ad);
                                    });
}

class DesktopInterstitial : public InterstitialAd {
 public:
  void LoadAd() override {
    StandInLoad<InterstitialAd>(*this, alive_, loaded_, [](InterstitialAd& ad) {
      if (ad.onAdLoaded) ad.onAdLoaded();
    });
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) return;
    // The card can outlive this ad, so the closing lambda carries the token and tests it before
    // touching a member.
    const std::weak_ptr<const char> alive = alive_.Watch();
    const bool shown =
        AdStandIn::Get().ShowCard(AdStandIn::Card::kInterstitial, nullptr, [this, alive](bool) {
          if (!alive.expired() && onAdClosed) onAdClosed();
        });
    // If another card was open, the ad stays loaded and can be shown later without a new load.
    if (shown) loaded_ = false;
  }

 private:
  bool loaded_ = false;
  Lifetime alive_;
};

class DesktopRewardedVideo : public RewardBasedVideoAd {
 public:
  void LoadAd(const std::string& /*adUnitId*/) override {
    // This ad type has no loaded event, so success only sets the flag that IsLoaded returns.
    StandInLoad<RewardBasedVideoAd>(*this, alive_, loaded_, [](RewardBasedVideoAd&) {});
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) return;
    const std::weak_ptr<const char> alive = alive_.Watch();
    // The reward comes when the countdown ends, ahead of onAdClosed; a card closed early gives
    // onAdClosed alone.
    const bool shown = AdStandIn::Get().ShowCard(
        AdStandIn::Card::kRewardedVideo,
        [this, alive] {
          if (!alive.expired() && onAdRewarded) onAdRewarded();
        },
        [this, alive](bool) {
          if (!alive.expired() && onAdClosed) onAdClosed();
        });
    if (!shown) return;
    loaded_ = false;
    if (onAdOpening) onAdOpening();
  }

 private:
  bool loaded_ = false;
  Lifetime alive_;
};

class DesktopFirstAdSdk : public FirstAdSdk {
 public:
  void Initialize(const std::string& appId) override {
    debug::Log("desktop ad stand-in: first SDK started for " + appId);
  }
  std::unique_ptr<InterstitialAd> NewInterstitial(const std::string&) override {
    return std::make_unique<DesktopInterstitial>();
  }
  RewardBasedVideoAd& rewardBasedVideo() override { return video_; }

 private:
  DesktopRewardedVideo video_;
};

class DesktopSecondAdSdk : public SecondAdSdk {
 public:
  void Initialize(const std::string& gameId, bool testMode) override {
    // Only the first call starts the clock. AdsFull and AdsBanner each initialise the second SDK,
    // and the later call must not make ready placements wait again.
    if (startedAt_ < 0) startedAt_ = Time::unscaledTime();
    debug::Log("desktop ad stand-in: second SDK started for " + gameId +
               (testMode ? " in test mode" : ""));
  }
  // Placements are ready a moment after the SDK started.
  bool IsReady(const std::string&) const override {
    // The first test is needed because -1 means not started: at time 0 the difference would be 0 -
    // (-1) = 1, which already passes 0.5.
    return startedAt_ >= 0 && Time::unscaledTime() - startedAt_ >= AdStandIn::kLoadSeconds;
  }
  void Show(const std::string&, std::function<void(ShowResult)> onResult) override {
    const bool shown =
        AdStandIn::Get().ShowCard(AdStandIn::Card::kVideo, nullptr, [onResult](bool watched) {
          if (onResult) {
            onResult(watched ? ShowResult::Finished : ShowResult::Skipped);
          }
        });
    // A refused card never runs the lambda above, so the failure is reported here, before Show
    // returns.
    if (!shown && onResult) onResult(ShowResult::Failed);
  }
  // Only stored: a banner already on screen moves at the next ShowBanner.
  void SetBannerPosition(BannerPosition position) override { position_ = position; }
  void ShowBanner(const std::string&) override { AdStandIn::Get().ShowBanner(position_); }
  void HideBanner() override { AdStandIn::Get().HideBanner(); }

 private:
  double startedAt_ = -1;
  BannerPosition position_ = BannerPosition::BottomCenter;
};
}  // namespace

std::unique_ptr<FirstAdSdk> MakeDesktopFirstAdSdk() {
  return std::make_unique<DesktopFirstAdSdk>();
}
std::unique_ptr<SecondAdSdk> MakeDesktopSecondAdSdk() {
  return std::make_unique<DesktopSecondAdSdk>();
}
