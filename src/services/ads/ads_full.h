#pragma once
// The video placements of the second advertising SDK, shown by the result popup's next button.
// One persistent instance; the results are only logged: none grants anything or changes a flow.

#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "services/ads/ad_settings.h"
#include "services/ads/second_ad_sdk.h"

class AdsFull : public Component {
 public:
  static AdsFull* Instance() { return _instance.get(); }

  std::string gameId = ad_settings::kVideoGameId;
  bool testMode = true;
  std::string placementId = "video";
  std::string placementIdvideo = "rewardedVideo";

  // Ask the SDK to show the placement; readiness is not tested first. False with no SDK.
  bool ShowAd();
  bool ShowAdvideo();

  void Awake() override;
  void Start() override;

  static void HandleShowResult(ShowResult result);

 private:
  bool Show(const std::string& placement);

  static inline Handle<AdsFull> _instance;
  bool isCopy_ = false;
};
