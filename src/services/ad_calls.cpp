#include "services/ad_calls.h"

#include "platform/base/log.h"

// Until the ad wrappers are installed, every ad is simply not there.
namespace ad_calls {
void ShowInterstitial() { debug::Log("ads: no interstitial available"); }
void ShowResultVideo() { debug::Log("ads: no result video available"); }
void ShowRewardedVideo() { debug::Log("ads: no rewarded video available"); }
void HideBanner() {}
}  // namespace ad_calls
