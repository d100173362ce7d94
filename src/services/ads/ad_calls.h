#pragma once
// The places where the game asks for an ad. No flow of the game waits for an ad or depends on its
// outcome, except that a rewarded video watched to the end pays its reward itself (and saves it).
// Each call does nothing when no ad is ready or no ad layer is installed.

namespace ad_calls {
// Interstitial: at the end of the loading bar and on the level popup's play button.
void ShowInterstitial();
// The result popup's next button: the video placement after a won classic level, the
// interstitial placement otherwise.
void ShowResultVideo();
void ShowResultInterstitial();
// The coin shop's free-coins button: 50 coins when the video is watched to the end.
void ShowRewardedVideo();
// Hides the bottom banner when play is about to start (home's endless button, the level popup's
// play button).
void HideBanner();
}  // namespace ad_calls
