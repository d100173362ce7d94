#pragma once
// The home screen: classic leads to level selection, endless straight into play, each on its
// first press only; the back key asks whether to quit; the rate button opens the store page.

#include <optional>
#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "screens/store_page.h"

class Button;

class HomeControl : public Component {
 public:
  Handle<Button> bClassic;
  Handle<Button> bEndless;
  // The scene change each button started; a later press starts nothing.
  std::optional<RoutineId> loadSceneSelectLevel;
  std::optional<RoutineId> loadScenePlay;
  // The store pages of this game (settings of the shipped game; an empty one opens nothing).
  // The App Store page needs the game's store number, which only the shipped game knows.
  std::string rateLinkAndroid = store_page::Android();
  std::string rateLinkIos;

  void bClassicClick();
  void bEndlessClick();
  void bRateClick();

  void Update() override;
};
