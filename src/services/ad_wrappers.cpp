/*
 * Creates the scene objects that carry the ad wrappers, one object per wrapper, named after its
 * component. Each call creates new objects without looking for existing ones.
 */
#include "services/ad_wrappers.h"

#include "platform/core/scene_object.h"
#include "services/ad_manager_int.h"
#include "services/ad_manager_video.h"
#include "services/ads_banner.h"
#include "services/ads_full.h"

namespace ad_wrappers {
void AddPersistent() {
  SceneObject::Create("AdManagerInt").AddComponent<AdManagerInt>();
  SceneObject::Create("AdsFull").AddComponent<AdsFull>();
}

void AddRewardedVideo() { SceneObject::Create("AdManagervideo").AddComponent<AdManagervideo>(); }

void AddBanner() { SceneObject::Create("AdsBanner").AddComponent<AdsBanner>(); }
}  // namespace ad_wrappers
