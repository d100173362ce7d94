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
  // The height the banner takes at the bottom edge, in units of the 1080 x 1920 interface
  // canvas: screens that show it keep their buttons above this band, as games do with a
  // phone's safe area.
  static constexpr float kReservedHeight = 160;

 private:
  Routine ShowBannerWhenReady();

  static inline Handle<AdsBanner> instance_;
};
