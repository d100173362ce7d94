#pragma once
// One entry of the free-coins panel. The watch-video entry (the one whose object is named
// "WatchVideo") shows its coins while a video may be watched, and the time to the next video
// (its button hidden) while the free-video timer runs.

#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"

class Button;
class Image;
class Text;

class GetFreeCoinsItem : public Component {
 public:
  static constexpr const char* kWatchVideoName = "WatchVideo";

  int coin() const { return _coin; }
  // Also writes the number on the button.
  void coin(int value);

  Handle<Image> itemIcon;
  Handle<Text> itemName;
  Handle<Text> itemDescription;
  Handle<Button> bGet;
  Handle<Text> bGetText;
  std::string appUrl;
  std::string pakageName;

  void Update() override;

  // "Next Video in h:m:s" for a timer of `seconds`, written without leading zeros.
  static std::string NextVideoText(int seconds);

 private:
  void ShowButton(bool shown);

  int _coin = 0;
};
