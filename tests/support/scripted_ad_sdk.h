/*
 * Plays both SDKs by logging the calls made to them and running the handlers the code under test
 * has set. An interstitial reports its loads and shows to the ScriptedFirstSdk that made it, and a
 * test reaches it through `current` to fire events. A load set to fill or fail is answered inside
 * LoadAd itself, so handlers must be in place before loading. The second SDK instead holds on to
 * the callback given to Show until the test calls FireResult.
 */
#pragma once
// Scripted doubles of the two advertising SDKs. A test decides how loads are answered (at once
// with an ad, at once with no fill, or not until the test fires the event) and fires any event
// itself, in any order and as often as it likes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/first_ad_sdk.h"
#include "services/ads/second_ad_sdk.h"

// kLater has no branch in either LoadAd: nothing happens until the test fires an event.
enum class LoadAnswer { kLater, kFill, kNoFill };

class ScriptedFirstSdk;

class ScriptedInterstitial : public InterstitialAd {
 public:
  // The SDK must outlive the interstitial, whose destructor still reads it.
  explicit ScriptedInterstitial(ScriptedFirstSdk& sdk) : sdk_(sdk) {}
  ~ScriptedInterstitial() override;
  void LoadAd() override;
  bool IsLoaded() const override { return loaded; }
  void Show() override;

  void FireLoaded() {
    // Set before the handler runs, so a handler that asks IsLoaded gets true.
    loaded = true;
    if (onAdLoaded) onAdLoaded();
  }
  void FireFailed(const std::string& message) {
    if (onAdFailedToLoad) onAdFailedToLoad(message);
  }
  void FireClosed() {
    // Cleared before the handler runs. A handler may load the next ad at once, and with kFill that
    // sets `loaded` again; clearing it afterwards would lose that ad.
    loaded = false;
    if (onAdClosed) onAdClosed();
  }

  bool loaded = false;
  int shows = 0;

 private:
  ScriptedFirstSdk& sdk_;
};

class ScriptedVideo : public RewardBasedVideoAd {
 public:
  void LoadAd(const std::string& adUnitId) override;
  bool IsLoaded() const override { return loaded; }
  // Reports the opening at once, while the reward and the closing wait for the test to fire them.
  void Show() override {
    ++shows;
    if (onAdOpening) onAdOpening();
  }

  // Runs no handler, unlike the interstitial's: a loaded video shows only through IsLoaded.
  void FireLoaded() { loaded = true; }
  void FireFailed(const std::string& message) {
    if (onAdFailedToLoad) onAdFailedToLoad(message);
  }
  void FireRewarded() {
    if (onAdRewarded) onAdRewarded();
  }
  void FireClosed() {
    loaded = false;
    if (onAdClosed) onAdClosed();
  }

  LoadAnswer answer = LoadAnswer::kFill;
  bool loaded = false;
  int loads = 0;
  int shows = 0;
  std::vector<std::string> adUnits;
};

class ScriptedFirstSdk : public FirstAdSdk {
 public:
  void Initialize(const std::string& appId) override { initialisedWith.push_back(appId); }
  std::unique_ptr<InterstitialAd> NewInterstitial(const std::string& adUnitId) override {
    adUnits.push_back(adUnitId);
    return std::make_unique<ScriptedInterstitial>(*this);
  }
  RewardBasedVideoAd& rewardBasedVideo() override { return video; }

  LoadAnswer interstitialAnswer = LoadAnswer::kFill;
  std::vector<std::string> initialisedWith;
  std::vector<std::string> adUnits;  // one per interstitial made
  int interstitialLoads = 0;
  int interstitialShows = 0;
  ScriptedInterstitial* current = nullptr;  // the interstitial alive, if any
  ScriptedVideo video;
};

class ScriptedSecondSdk : public SecondAdSdk {
 public:
  void Initialize(const std::string& gameId, bool testMode) override {
    // Test mode is logged as a suffix: game id "42" becomes "42 test".
    initialisedWith.push_back(gameId + (testMode ? " test" : ""));
  }
  bool IsReady(const std::string& placementId) const override {
    readyAsked.push_back(placementId);
    return ready;
  }
  void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override {
    shown.push_back(placementId);
    // A second Show replaces a callback that has not been answered yet.
    pendingResult = std::move(onResult);
  }
  void SetBannerPosition(BannerPosition position) override { bannerPosition = position; }
  void ShowBanner(const std::string& placementId) override { bannersShown.push_back(placementId); }
  void HideBanner() override { ++bannerHides; }

  void FireResult(ShowResult result) {
    // The callback is kept after the call, so a test can deliver a result twice.
    if (pendingResult) pendingResult(result);
  }

  bool ready = false;
  // Mutable because IsReady is const and still logs each question.
  mutable std::vector<std::string> readyAsked;
  std::vector<std::string> initialisedWith;
  std::vector<std::string> shown;
  std::vector<std::string> bannersShown;
  std::function<void(ShowResult)> pendingResult;
  BannerPosition bannerPosition = BannerPosition::TopCenter;
  int bannerHides = 0;
};

inline ScriptedInterstitial::~ScriptedInterstitial() {
  // An older interstitial may go after a newer one has loaded; the check keeps it from clearing
  // the newer one's entry.
  if (sdk_.current == this) sdk_.current = nullptr;
}

inline void ScriptedInterstitial::LoadAd() {
  // Becomes current on loading, not on being made.
  sdk_.current = this;
  ++sdk_.interstitialLoads;
  if (sdk_.interstitialAnswer == LoadAnswer::kFill) FireLoaded();
  if (sdk_.interstitialAnswer == LoadAnswer::kNoFill) FireFailed("No fill");
}

inline void ScriptedInterstitial::Show() {
  ++shows;
  ++sdk_.interstitialShows;
}

inline void ScriptedVideo::LoadAd(const std::string& adUnitId) {
  ++loads;
  adUnits.push_back(adUnitId);
  if (answer == LoadAnswer::kFill) FireLoaded();
  if (answer == LoadAnswer::kNoFill) FireFailed("No fill");
}
