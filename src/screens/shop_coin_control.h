#pragma once
// The coin shop: shows the player's coins and offers a rewarded video for free coins (the video
// pays and saves by itself when watched to the end). It freezes the game while open and gives
// back the time scale it found: in play it opens over panels that froze the game already, on the
// map over the running map.

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/time_freeze.h"

class SceneObject;
class Text;

class ShopCoinControl : public Component {
 public:
  Handle<SceneObject> Shopcoin;
  Handle<Text> Coinshow;

  void Close();
  void FreeCoinBtn();

  void OnEnable() override;
  void Update() override;

 private:
  TimeFreeze freeze_;
};
