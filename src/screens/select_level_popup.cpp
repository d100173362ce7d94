#include "screens/select_level_popup.h"

#include "game_data/game_manager.h"
#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "screens/scene_change.h"
#include "services/ads/ad_calls.h"

namespace {
void Write(const Handle<Text>& label, std::string text) {
  if (label) label->text(std::move(text));
}
}  // namespace

std::string SelectLevelPopup::MissionText(int missionId) {
  switch (missionId) {
    case 1:
      return texts::Get("mission.clear_top");
    case 2:
      return texts::Get("mission.birds");
    case 4:
      return texts::Get("mission.dragon");
    case 5:
      return texts::Get("mission.time_attack");
    default:
      return "";
  }
}

// A stored star count outside 0..3 leaves the stars as they were.
void SelectLevelPopup::OnEnable() {
  const int stored = StoredStars(level);
  if (stored >= 0 && stored <= 3) ShowStars(stars, stored);
  const LevelDataModule* entry = GameManager::FindLevel(level);
  Write(tTarget, MissionText(entry ? entry->missionId : 0));
  Write(tLevel, texts::Format("level_popup.level", {{"level", std::to_string(level)}}));
  const int best = GameManager::dataSave ? GameManager::dataSave->StageAt(level).bestScore : 0;
  Write(tBest,
        best > 0 ? texts::Format("level_popup.best", {{"score", std::to_string(best)}}) : "");
}

void SelectLevelPopup::bPlayClick() {
  if (loadSceneReward) return;
  ad_calls::HideBanner();
  ad_calls::ShowInterstitial();
  // A level picked on the map is played as a classic level, whatever mode was played before.
  GameManager::gameMode = GameModeType::CLASSIC;
  GameManager::curretnLevel = level;
  loadSceneReward = StartRoutine(scene_change::FadeThenLoad(scene_names::kPlay));
}

// Once play is pressed the popup stays, so closing it cannot cut the scene change short.
void SelectLevelPopup::bCloseClick() {
  if (loadSceneReward) return;
  object().SetActive(false);
}
