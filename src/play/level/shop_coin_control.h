#pragma once
// The coin shop: shows the player's coins and offers a rewarded video for free coins (the video
// pays and saves by itself when watched to the end). It leaves the time scale alone: it opens over
// panels that already froze the game.

#include "platform/base/handle.h"
#include "platform/core/component.h"

class SceneObject;
class Text;

class ShopCoinControl : public Component {
 public:
  Handle<SceneObject> Shopcoin;
  Handle<Text> Coinshow;

  void Close();
  void FreeCoinBtn();

  void Update() override;
};
