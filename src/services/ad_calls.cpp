#include "services/ad_calls.h"

#include "platform/base/log.h"

// Until the ad wrappers are installed, every ad is simply not there.
namespace ad_calls {
void ShowInterstitial() { Log("ads: no interstitial available"); }
void ShowResultVideo() { Log("ads: no result video available"); }
void ShowRewardedVideo() { Log("ads: no rewarded video available"); }
void HideBanner() {}
}  // namespace ad_calls
