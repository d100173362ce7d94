#pragma once
// The advertising SDKs the wrappers talk to. Three implementations plug in here:
//   - the desktop stand-in (desktop_ad_sdk.h), which the game draws itself: a full-screen card
//     with a short countdown and a close button, and a bottom banner;
//   - the scripted double of the tests (tests/support/scripted_ad_sdk.h);
//   - on Android, the real SDKs: a FirstAdSdk and a SecondAdSdk that forward to the SDKs' Java
//     APIs through JNI and post their listener callbacks back to the game's main loop (for
//     instance through an SDL user event) before calling the events above. The app installs
//     them at start-up instead of the desktop stand-in; their ids come from the wrappers'
//     settings, never from the repository.
// With nothing installed the wrappers log and show nothing.

#include <memory>

#include "services/ads/first_ad_sdk.h"
#include "services/ads/second_ad_sdk.h"

namespace ad_sdks {
FirstAdSdk* first();
SecondAdSdk* second();
// Replaces the installed SDKs (nullptr removes one). Install before the wrappers start.
void Install(std::unique_ptr<FirstAdSdk> first, std::unique_ptr<SecondAdSdk> second);
}  // namespace ad_sdks
