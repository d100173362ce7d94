/*
 * Creates a separate scene object for each ad wrapper and adds the wrapper as its component.
 */
#include "services/ads/ad_wrappers.h"

#include "platform/core/scene_object.h"
#include "services/ads/ad_manager_int.h"
#include "services/ads/ad_manager_video.h"
#include "services/ads/ads_banner.h"
#include "services/ads/ads_full.h"

namespace ad_wrappers {
// Separate objects matter here: a later AdsFull copy destroys its whole object, and would take a
// wrapper sharing it along.
void AddPersistent() {
  SceneObject::Create("AdManagerInt").AddComponent<AdManagerInt>();
  SceneObject::Create("AdsFull").AddComponent<AdsFull>();
}

void AddRewardedVideo() {
  SceneObject::Create("AdManagervideo").AddComponent<AdManagervideo>();
}

void AddBanner() {
  SceneObject::Create("AdsBanner").AddComponent<AdsBanner>();
}
}  // namespace ad_wrappers
