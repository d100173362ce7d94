#pragma once
// Default ids of the advertising SDKs. These are stand-ins in each SDK's format, not the shipped
// game's ids: the shipped build sets the wrappers' fields from its own (private) settings.

namespace ad_settings {
inline constexpr const char* kFirstSdkAppId = "ca-app-pub-0000000000000000~0000000000";
inline constexpr const char* kInterstitialUnitId = "ca-app-pub-0000000000000000/0000000001";
inline constexpr const char* kRewardedUnitId = "ca-app-pub-0000000000000000/0000000002";
inline constexpr const char* kVideoGameId = "1000001";
inline constexpr const char* kBannerGameId = "1000002";
}  // namespace ad_settings
