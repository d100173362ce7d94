#pragma once
// The banner of the second advertising SDK at the bottom centre: shown as soon as the SDK has
// it ready (asked every 0.5 s of game time), hidden every frame while ADShow is false.

#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "services/ads/ad_settings.h"

class AdsBanner : public Component {
 public:
  static AdsBanner* Instance() { return instance_.get(); }

  bool ADShow = true;
  std::string gameId = ad_settings::kBannerGameId;
  std::string placementId = "banner";
  bool testMode = true;

  // Hides the banner without destroying it.
  void Hidebanner();

  void Start() override;
  void Update() override;

  static constexpr float kPollSeconds = 0.5f;

 private:
  Routine ShowBannerWhenReady();

  static inline Handle<AdsBanner> instance_;
};
