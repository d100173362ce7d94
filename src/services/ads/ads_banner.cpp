/*
 * Initialises the second SDK, then polls in a routine until the banner is ready and shows it,
 * while Update applies the ADShow flag.
 */
#include "services/ads/ads_banner.h"

#include "platform/base/log.h"
#include "services/ads/ad_sdks.h"

void AdsBanner::Start() {
  instance_ = this;
  ADShow = true;
  SecondAdSdk* sdk = ad_sdks::second();
  if (!sdk) {
    debug::Log("AdsBanner: no advertising SDK installed");
    return;
  }
  sdk->Initialize(gameId, testMode);
  StartRoutine(ShowBannerWhenReady());
  sdk->SetBannerPosition(BannerPosition::BottomCenter);
}

Routine AdsBanner::ShowBannerWhenReady() {
  // The SDK is fetched afresh after every wait, as it may be gone by then; the loop also ends in
  // that case.
  while (ad_sdks::second() && !ad_sdks::second()->IsReady("banner")) {
    co_await WaitForSeconds(kPollSeconds);
  }
  if (SecondAdSdk* sdk = ad_sdks::second()) sdk->ShowBanner(placementId);
}

void AdsBanner::Update() {
  if (!ADShow) Hidebanner();
}

void AdsBanner::Hidebanner() {
  if (SecondAdSdk* sdk = ad_sdks::second()) sdk->HideBanner();
}
