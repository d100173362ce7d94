/*
 * Runs a cycle around one interstitial: Start initialises the SDK and requests an ad, ShowAd shows
 * it once loaded, and a close or a failed load requests the next one a frame later.
 */
#include "services/ads/ad_manager_int.h"

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/persistent_instance.h"

void AdManagerInt::Awake() {
  isCopy_ = !BecomePersistentInstance(*this, _instance);
}

void AdManagerInt::Start() {
  // A copy stops here, so the SDK is not initialised a second time.
  if (isCopy_) return;
  FirstAdSdk* sdk = ad_sdks::first();
  if (!sdk) {
    debug::Log("AdManagerInt: no advertising SDK installed");
    return;
  }
  sdk->Initialize(appId);
  if (Device::networkReachable()) RequestInterstitial();
}

bool AdManagerInt::ShowAd() {
  if (!Device::networkReachable() || !interstitial || !interstitial->IsLoaded()) return false;
  interstitial->Show();
  return true;
}

void AdManagerInt::RequestInterstitial() {
  FirstAdSdk* sdk = ad_sdks::first();
  if (!sdk) return;
  // This destroys the previous ad, so it must not happen inside that ad's own callbacks; the
  // one-frame wait sees to that as well.
  interstitial = sdk->NewInterstitial(fullId);
  const Handle<AdManagerInt> self(this);
  interstitial->onAdLoaded = [] { debug::Log("interstitial loaded"); };
  // A new request waits for the next frame, so an SDK that answers inside the load call cannot
  // make the requests recurse.
  interstitial->onAdFailedToLoad = [self](const std::string& message) {
    debug::Log("interstitial failed to load: " + message);
    if (self && Device::networkReachable())
      self->StartRoutine(self->RequestInterstitialNextFrame());
  };
  interstitial->onAdClosed = [self] {
    if (self && Device::networkReachable())
      self->StartRoutine(self->RequestInterstitialNextFrame());
  };
  // Loading comes last because the SDK may answer inside this call, when the callbacks must
  // already be set.
  interstitial->LoadAd();
}

Routine AdManagerInt::RequestInterstitialNextFrame() {
  co_await WaitForNextFrame();
  RequestInterstitial();
}
