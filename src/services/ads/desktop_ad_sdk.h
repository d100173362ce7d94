#pragma once
// The desktop stand-ins of the two advertising SDKs (see ad_sdks.h): ads "load" after
// AdStandIn::kLoadSeconds of real time (or fail with "offline" while the network is not
// reachable) and show the game's own stand-in card; the banner is the stand-in's strip.

#include <memory>

#include "services/ads/first_ad_sdk.h"
#include "services/ads/second_ad_sdk.h"

std::unique_ptr<FirstAdSdk> MakeDesktopFirstAdSdk();
std::unique_ptr<SecondAdSdk> MakeDesktopSecondAdSdk();
