/*
 * Sells boosters for coins and keeps the labels in step with the save record. The three booster
 * buttons pick an entry of kBoosterKinds and pass it to Buy, which either sends the player to the
 * coin shop or changes the record and calls Refresh. Opening the shop freezes the time scale,
 * Update holds it at 0, and Close sets it back to 1.
 */
#include "play/level/shop_control.h"

#include <string>

#include "game_data/game_manager.h"
#include "game_data/record_change.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "play/level/booster_kinds.h"
#include "play/level/item.h"
#include "play/level/level_control.h"

namespace {
void ShowCoinShop() {
  if (LevelControl::instance && LevelControl::instance->shopCoin) {
    LevelControl::instance->shopCoin->SetActive(true);
  }
}

}  // namespace

void ShopControl::Awake() {
  instance = this;
}

void ShopControl::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ShopControl::OnEnable() {
  Time::timeScale(0);
  Refresh();
}

void ShopControl::Start() {
  Refresh();
}

// The game stays frozen while the shop is open, whatever else resumed it.
void ShopControl::Update() {
  // Read on every frame, because the balance can change while the shop is open, as when the coin
  // shop's video pays.
  if (tCoinValue) tCoinValue->text(std::to_string(GameManager::coins()));
  if (Time::timeScale() > 0) Time::timeScale(0);
}

void ShopControl::BuyElectric() {
  Buy(kBoosterKinds[0]);
}
void ShopControl::BuyBomb() {
  Buy(kBoosterKinds[1]);
}
void ShopControl::BuyColor() {
  Buy(kBoosterKinds[2]);
}

void ShopControl::Buy(const BoosterKind& kind) {
  // A balance equal to the price is enough: 150 coins buy a 150-coin booster and leave 0.
  if (GameManager::coins() < kind.price) {
    ShowCoinShop();
    return;
  }
  // Payment and booster go into one change of the record, so neither is stored without the other.
  SaveRecordChange("booster purchase", [&kind](DataSaveModule& record) {
    record.AddCoins(-kind.price);
    record.*(kind.count) =
        DataSaveModule::SaturatedSum(record.*(kind.count), 1, DataSaveModule::kMaxBoosters);
  });
  Refresh();
}

void ShopControl::BuyCoin() {
  ShowCoinShop();
}

// The free-coins panel; until the game has one, the coin shop with its free-coins video.
void ShopControl::GetMoreFreeCoins() {
  if (getFreeCoins) {
    getFreeCoins->SetActive(true);
  } else {
    ShowCoinShop();
  }
}

void ShopControl::Close() {
  Time::timeScale(1);
  object().SetActive(false);
}

void ShopControl::Refresh() {
  if (tCoinValue) tCoinValue->text(std::to_string(GameManager::coins()));
  // Both arrays follow the order of kBoosterKinds (electric, bomb, colour), since one index picks
  // the label, the button and the record's count; a new kind needs an entry in each.
  const Handle<Text> labels[3] = {tElectricNum, tBombNum, tColorNum};
  const Handle<Item> buttons[3] = {itemElectric, ItemBomb, ItemColor};
  for (size_t i = 0; i < kBoosterKinds.size(); ++i) {
    const int count =
        GameManager::dataSave ? (*GameManager::dataSave).*(kBoosterKinds[i].count) : 0;
    if (labels[i]) labels[i]->text(std::to_string(count));
    if (buttons[i]) buttons[i]->num(count);
  }
}
