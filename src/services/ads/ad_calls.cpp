#include "services/ads/ad_calls.h"

#include "platform/base/log.h"
#include "services/ads/ad_manager_int.h"
#include "services/ads/ad_manager_video.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/ads_full.h"

// Each call goes to its wrapper; with no wrapper in the game, or no ad ready, there is simply no
// ad, and a debug line says so.
namespace ad_calls {
void ShowInterstitial() {
  AdManagerInt* ads = AdManagerInt::Instance();
  if (!ads || !ads->ShowAd()) debug::Log("ads: no interstitial available");
}

void ShowResultInterstitial() {
  AdsFull* ads = AdsFull::Instance();
  if (!ads || !ads->ShowAd()) debug::Log("ads: no result interstitial available");
}

void ShowResultVideo() {
  AdsFull* ads = AdsFull::Instance();
  if (!ads || !ads->ShowAdvideo()) debug::Log("ads: no result video available");
}

void ShowRewardedVideo() {
  AdManagervideo* ads = AdManagervideo::Instance();
  if (!ads || !ads->ShowRewardAdd2()) debug::Log("ads: no rewarded video available");
}

void HideBanner() {
  if (SecondAdSdk* sdk = ad_sdks::second()) sdk->HideBanner();
}
}  // namespace ad_calls
