// The booster shop on the small level scene: prices met exactly and missed by one coin.

#include "play/level/shop_control.h"

#include <gtest/gtest.h>

#include <string>

#include "game_data/game_manager.h"
#include "game_data/save_record_json.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "play/level/level_control.h"
#include "support/level_scene.h"

namespace {
// Pointers to members let one test body run each purchase: `buy` is called on the shop and `count`
// picks the save field that must grow.
struct PriceCase {
  const char* booster;
  void (ShopControl::*buy)();
  int32_t DataSaveModule::*count;
  int price;
};
// GoogleTest finds this by argument-dependent lookup and prints the booster's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << c.booster;
}

const PriceCase kPrices[] = {
    {"electric", &ShopControl::BuyElectric, &DataSaveModule::numItemElectric, 150},
    {"bomb", &ShopControl::BuyBomb, &DataSaveModule::numItemBomb, 150},
    {"colour", &ShopControl::BuyColor, &DataSaveModule::numItemColor, 100},
};

class ShopPriceTest : public LevelSceneTest, public ::testing::WithParamInterface<PriceCase> {
 protected:
  // The level running with the booster shop open and the player holding `coins`.
  ShopControl& OpenShop(int coins) {
    AddLevel(1, LevelControl::kMissionClearTop);
    GameManager::dataSave->coin = coins;
    LevelControl& lc = StartLevel(1);
    SceneObject& coinShop = SceneObject::Create("ShopCoin");
    // Starts hidden, so finding it active after a purchase attempt shows that the attempt opened
    // it.
    coinShop.SetActive(false);
    lc.shopCoin = coinShop;
    SceneObject& panel = SceneObject::Create("ShopPanel");
    ShopControl& shop = panel.AddComponent<ShopControl>();
    shop.tCoinValue = SceneObject::Create("Coins", &panel).AddComponent<Text>();
    Step();
    return shop;
  }
  // Closing the store first makes the read go through a newly obtained instance; a record that
  // cannot be read yields a default-constructed module.
  static DataSaveModule OnDisk() {
    KeyValueStore::Close();
    return ReadSaveRecord(KeyValueStore::instance().GetString(GameManager::kSaveKey))
        .record.value_or(DataSaveModule{});
  }
};

TEST_P(ShopPriceTest, ExactlyThePriceBuysOneAndLeavesNoCoins) {
  const PriceCase& c = GetParam();
  ShopControl& shop = OpenShop(c.price);
  const DataSaveModule before = *GameManager::dataSave;
  (shop.*c.buy)();
  // Built from the full snapshot, so a change to any other compared field fails too. For the bomb,
  // 150 coins become 0 and numItemBomb rises by one.
  DataSaveModule expected = before;
  expected.coin = 0;
  expected.*(c.count) += 1;
  EXPECT_EQ(*GameManager::dataSave, expected);
  EXPECT_EQ(shop.tCoinValue->text(), "0");
  EXPECT_FALSE(LevelControl::instance->shopCoin->activeSelf());
  EXPECT_EQ(OnDisk(), expected) << "saved at once";
}

TEST_P(ShopPriceTest, OneCoinShortOpensTheCoinShopAndChangesNothing) {
  const PriceCase& c = GetParam();
  // One below the price, such as 149 for the bomb or 99 for the colour booster.
  ShopControl& shop = OpenShop(c.price - 1);
  const DataSaveModule before = *GameManager::dataSave;
  (shop.*c.buy)();
  EXPECT_EQ(*GameManager::dataSave, before);
  EXPECT_TRUE(LevelControl::instance->shopCoin->activeSelf());
  EXPECT_EQ(shop.tCoinValue->text(), std::to_string(c.price - 1));
  EXPECT_EQ(Time::timeScale(), 0) << "the game stays frozen behind the shops";
}

// The booster string becomes the test name's suffix, as in /bomb, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Boosters, ShopPriceTest, ::testing::ValuesIn(kPrices),
                         [](const auto& info) { return std::string(info.param.booster); });
}  // namespace
