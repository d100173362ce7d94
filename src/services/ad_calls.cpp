#include "services/ad_calls.h"

#include "platform/base/log.h"
#include "services/ad_manager_int.h"
#include "services/ad_manager_video.h"
#include "services/ad_sdks.h"
#include "services/ads_full.h"

// Each call goes to its wrapper; with no wrapper in the game there is simply no ad.
namespace ad_calls {
void ShowInterstitial() {
  if (AdManagerInt* ads = AdManagerInt::Instance()) return ads->ShowAd();
  debug::Log("ads: no interstitial available");
}

void ShowResultInterstitial() {
  if (AdsFull* ads = AdsFull::Instance()) return ads->ShowAd();
  debug::Log("ads: no result interstitial available");
}

void ShowResultVideo() {
  if (AdsFull* ads = AdsFull::Instance()) return ads->ShowAdvideo();
  debug::Log("ads: no result video available");
}

void ShowRewardedVideo() {
  if (AdManagervideo* ads = AdManagervideo::Instance()) return ads->ShowRewardAdd2();
  debug::Log("ads: no rewarded video available");
}

void HideBanner() {
  if (SecondAdSdk* sdk = ad_sdks::second()) sdk->HideBanner();
}
}  // namespace ad_calls
