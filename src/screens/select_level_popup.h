#pragma once
// The level popup: the chosen level's stars and mission, a play button that starts the level
// (once) and a close button.

#include <optional>
#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "screens/star_row.h"

class Text;

class SelectLevelPopup : public Component {
 public:
  int level = 1;  // set by whoever opens the popup
  Handle<Text> tLevel;
  Handle<Text> tBest;
  StarRow stars;
  Handle<Text> tTarget;
  std::optional<RoutineId> loadSceneReward;

  // The mission line of a mission id ("" for endless and unknown missions).
  static std::string MissionText(int missionId);

  void bPlayClick();
  void bCloseClick();

  void OnEnable() override;
};
