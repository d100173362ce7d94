#pragma once
// The seam of the second advertising SDK: video placements shown with a result callback, and a
// banner. Results are delivered on the main loop. See ad_sdks.h for the implementations.

#include <functional>
#include <string>

enum class ShowResult { Failed, Skipped, Finished };
enum class BannerPosition { BottomCenter, TopCenter };

class SecondAdSdk {
 public:
  virtual ~SecondAdSdk() = default;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  // Shows the placement; `onResult` is called once when it ends (or fails to show).
  virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& placementId) = 0;
  // Hides the banner without destroying it.
  virtual void HideBanner() = 0;
};
