/*
 * Holds the game frozen from OnEnable until Close, and rewrites the coin label each frame so a
 * reward paid meanwhile shows.
 */
#include "screens/shop_coin_control.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "services/ads/ad_calls.h"

void ShopCoinControl::OnEnable() {
  freeze_.Freeze();
}

void ShopCoinControl::Update() {
  if (Coinshow && GameManager::dataSave)
    Coinshow->text(std::to_string(GameManager::dataSave->coin));
}

// Hide the panel through this method, which also ends the freeze.
void ShopCoinControl::Close() {
  if (Shopcoin) Shopcoin->SetActive(false);
  freeze_.Release();
}

void ShopCoinControl::FreeCoinBtn() {
  ad_calls::ShowRewardedVideo();
}
