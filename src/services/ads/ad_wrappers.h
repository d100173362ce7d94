#pragma once
// Places the ad wrappers in the scene being built. The persistent ones (interstitial, and the
// second SDK's videos) are placed in every scene that may come first: the first copy lives for
// the run and later copies remove themselves. The rewarded video and the banner belong to the
// scene they are placed in.

namespace ad_wrappers {
void AddPersistent();
void AddRewardedVideo();
void AddBanner();
}  // namespace ad_wrappers
