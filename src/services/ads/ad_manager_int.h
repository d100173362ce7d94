#pragma once
// The interstitial of the first advertising SDK: one persistent instance keeps an interstitial
// loaded while the device is online and shows it on request (end of the loading bar, the level
// popup's play button). Nothing waits for it.

#include <memory>
#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "services/ads/ad_settings.h"
#include "services/ads/first_ad_sdk.h"

class AdManagerInt : public Component {
 public:
  static AdManagerInt* Instance() { return _instance.get(); }

  std::string appId = ad_settings::kFirstSdkAppId;
  std::string fullId = ad_settings::kInterstitialUnitId;

  // Shows the interstitial if online and one has finished loading; otherwise does nothing.
  // Returns whether one was shown.
  bool ShowAd();
  // The interstitial requested last (nullptr before the first request), for tests.
  const InterstitialAd* interstitialAd() const { return interstitial.get(); }

  void Awake() override;
  void Start() override;

 private:
  void RequestInterstitial();
  Routine RequestInterstitialNextFrame();

  static inline Handle<AdManagerInt> _instance;
  std::unique_ptr<InterstitialAd> interstitial;
  bool isCopy_ = false;
};
