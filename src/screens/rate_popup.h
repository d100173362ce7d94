#pragma once
// Asks the player to rate the game in the store. Rating records the game's own identifier in the
// save record, saved at once, so neither the popup nor the free-coins entry is offered again.

#include <string>

#include "platform/core/component.h"
#include "screens/store_page.h"

class RatePopup : public Component {
 public:
  static constexpr const char* kObjectName = "RatePopup";

  // The store page of this game on Android (a setting; by default the page of the game's own
  // application identifier).
  std::string storePageAndroid = store_page::Android();

  void Rate();
  void NotNow();
  // Whether the player has rated the game already (the popup is then not offered).
  static bool AlreadyRated();
  // Records that the player has rated the game and saves it; false (and logged) when it could not
  // be saved, the record then staying as it was.
  static bool MarkRated();
};
