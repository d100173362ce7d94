#pragma once
// The free-coins panel: a watch-video entry placed with the scene (listItems[0]) and a rate
// entry that the panel adds to its list until the player has rated the game, each only where the
// build can offer it. The game is paused while the panel is open; Close() gives back what was
// beneath (play, or a frozen shop).

#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/time_freeze.h"
#include "platform/device/device.h"
#include "screens/store_page.h"

class Button;
class Image;
class ListView;
class SceneObject;
class Sprite;
class Text;

class GetFreeCoinControl : public Component {
 public:
  struct Item {
    Handle<Image> itemIcon;
    Handle<Text> itemName;
    Handle<Text> itemDescription;
    Handle<Text> buttonText;
    Handle<Button> button;
    std::string appUrl;
    std::string pakageName;
  };

  static constexpr const char* kRateEntryName = "RateApp";

  const Sprite* RateAppSpr = nullptr;
  Handle<Text> tCoinValue;
  std::vector<Item> listItems;
  Handle<SceneObject> tNoData;
  Handle<ListView> listView;
  // Store pages of the game (settings): Android's, by default the page of the game's own
  // application identifier, and the iOS page (a stand-in id; the shipped game sets its own).
  std::string storePageAndroid = store_page::Android();
  std::string iosStorePage = "itms-apps://itunes.apple.com/app/id0000000000";
  // What this build can offer: a browser has no rewarded video and no store page to rate in.
  bool offersVideo = !Device::runsInBrowser();
  bool offersRating = !Device::runsInBrowser();

  // Gives back the time scale found when the panel opened and hides the panel's root (the parent of
  // the panel object).
  void Close();
  // The rate entry's action: opens the store page, records the game as rated, removes the entry
  // and saves. Pays no coins.
  void RateApp();

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  TimeFreeze freeze_;
  void AddRateEntry();
  void OpenStorePage() const;
  SceneObject* WatchVideoRow() const;
  // Shows tNoData when no entry is left to show.
  void ShowNoDataIfEmpty();
};
