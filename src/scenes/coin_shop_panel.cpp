/*
 * Assembles the coin shop under a canvas and wires it to ShopCoinControl: the control sits on the
 * popup's root, is given that root and the coin label, and receives the presses of both buttons.
 */
#include "scenes/coin_shop_panel.h"

#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "scenes/popup_kit.h"
#include "screens/shop_coin_control.h"

namespace scenes {
using namespace popup_kit;

SceneObject& BuildCoinShopPanel(SceneObject& canvas) {
  SceneObject& object = CreatePopup("ShopCoin", canvas);
  auto& shop = object.AddComponent<ShopCoinControl>();
  shop.Shopcoin = object;
  SceneObject& panel = CreatePanel(object, kSmallPanelSize, "panel_small");
  CreateTitle(panel, kSmallPanelSize, texts::Get("coin_shop.title"));
  shop.Coinshow = CreateCoinCount("Coins", panel, {0, 110});
  CreateCaption(panel, {0, 10}, texts::Get("coin_shop.watch"));
  Button& video = CreateRoundButton("BFreeCoin", panel, {0, -140}, "button_video", 150);
  OnPressOf(video, shop, [](ShopCoinControl& s) { s.FreeCoinBtn(); });
  Button& close = CreateRoundButton("BClose", panel, {340, 250}, "button_close", kCloseButton);
  OnPressOf(close, shop, [](ShopCoinControl& s) { s.Close(); });
  // Hidden last, once the control has its references and both buttons are wired.
  object.SetActive(false);
  return object;
}
}  // namespace scenes
