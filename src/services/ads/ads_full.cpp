/*
 * Initialises the second SDK from the kept instance and passes two video placements to it, with a
 * shared handler that logs each result. Awake settles whether this object is a copy, and Start
 * relies on that answer.
 */
#include "services/ads/ads_full.h"

#include "platform/base/log.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/persistent_instance.h"

void AdsFull::Awake() {
  isCopy_ = !BecomePersistentInstance(*this, _instance);
}

void AdsFull::Start() {
  if (isCopy_) return;
  if (SecondAdSdk* sdk = ad_sdks::second()) sdk->Initialize(gameId, testMode);
}

bool AdsFull::ShowAd() {
  return Show(placementId);
}
bool AdsFull::ShowAdvideo() {
  return Show(placementIdvideo);
}

bool AdsFull::Show(const std::string& placement) {
  SecondAdSdk* sdk = ad_sdks::second();
  if (!sdk) return false;
  // The handler is static, so a late result needs no living AdsFull.
  sdk->Show(placement, HandleShowResult);
  return true;
}

void AdsFull::HandleShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      debug::LogError("Video failed to show");
      break;
    case ShowResult::Skipped:
      debug::LogWarning("Video was skipped - Do NOT reward the player");
      break;
    case ShowResult::Finished:
      debug::Log("Video completed - Offer a reward to the player");
      break;
  }
}
