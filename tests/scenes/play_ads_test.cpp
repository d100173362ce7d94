// The ads where the play scene shows them, through pointer input on the real scene: the coin
// shop's free-coins video (scripted SDK and the desktop stand-in) and the result popup's next
// button.

#include <gtest/gtest.h>

#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "play/level/level_control.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/ad_stand_in.h"
#include "services/ads/desktop_ad_sdk.h"
#include "support/play_level_fixture.h"
#include "support/scripted_ad_sdk.h"

namespace {
// Each test installs its pair of SDKs before it starts a level, so the play scene loads its ads
// from that pair.
class PlayAdsTest : public PlayLevelTest {
 protected:
  // The level goes first and the SDKs after it. The pointers first and second refer to objects
  // handed over to ad_sdks, so neither may be used once this has run.
  void TearDown() override {
    PlayLevelTest::TearDown();
    ad_sdks::Install(nullptr, nullptr);
  }
  // The raw pointers are taken before the moves because a moved-from unique_ptr is empty. They own
  // nothing and serve only to fire callbacks and read counters.
  void InstallScripted() {
    auto firstSdk = std::make_unique<ScriptedFirstSdk>();
    auto secondSdk = std::make_unique<ScriptedSecondSdk>();
    first = firstSdk.get();
    second = secondSdk.get();
    ad_sdks::Install(std::move(firstSdk), std::move(secondSdk));
  }
  // Starts level 1 with no bombs and opens the coin shop from the booster shop.
  void OpenCoinShop() {
    GameManager::LoadSavedData();
    GameManager::dataSave->numItemBomb = 0;
    // A balance of 10 makes the expected totals readable: one reward of 50 gives 60.
    GameManager::dataSave->coin = 10;
    ASSERT_TRUE(GameManager::SaveData());
    ASSERT_TRUE(StartLevel(1, 1234));
    ASSERT_TRUE(bot.WaitUntilReady(600));
    // With no bombs left, pressing the booster leads to the shop instead of arming a bomb.
    ASSERT_TRUE(bot.Press("booster_bomb"));
    shop = world().Find("ShopPanel");
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(bot.Press("BCoins", shop));
  }
  int coins() const { return GameManager::dataSave->coin; }

  LevelBot bot{[this] { Step(); }};
  ScriptedFirstSdk* first = nullptr;
  ScriptedSecondSdk* second = nullptr;
  SceneObject* shop = nullptr;
};

TEST_F(PlayAdsTest, TheCoinShopsFreeCoinButtonShowsTheRewardedVideoThatPays50) {
  InstallScripted();
  OpenCoinShop();
  ASSERT_TRUE(first->video.loaded) << "the play scene's video wrapper loaded one";
  ASSERT_TRUE(bot.Press("BFreeCoin", LevelControl::instance->shopCoin.get()));
  EXPECT_EQ(first->video.shows, 1);
  first->video.FireRewarded();
  // The second reward callback for the same showing must pay nothing: 10 + 50 stays 60 and does
  // not become 110.
  first->video.FireRewarded();
  first->video.FireClosed();
  EXPECT_EQ(coins(), 60);
}

TEST_F(PlayAdsTest, TheDesktopStandInCardOpensOverTheCoinShopAndPaysAtTheEndOfItsCountdown) {
  ad_sdks::Install(MakeDesktopFirstAdSdk(), MakeDesktopSecondAdSdk());
  OpenCoinShop();
  ASSERT_TRUE(bot.Press("BFreeCoin", LevelControl::instance->shopCoin.get()));
  ASSERT_TRUE(AdStandIn::Get().cardOpen());
  // Counts 60 steps to a second, plus two so that the countdown has surely run out. The coins are
  // checked before the card is closed, so the payment does not depend on BClose.
  Step(static_cast<int>(AdStandIn::kCountdownSeconds * 60) + 2);
  EXPECT_EQ(coins(), 60);
  ASSERT_TRUE(bot.Press("BClose", world().Find("AdStandInCard")));
  EXPECT_FALSE(AdStandIn::Get().cardOpen());
  EXPECT_TRUE(LevelControl::instance->shopCoin->activeInHierarchy()) << "back in the coin shop";
}

TEST_F(PlayAdsTest, NextAfterAWonLevelShowsTheSecondSdksRewardedPlacement) {
  InstallScripted();
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.Play(LevelControl::instance->numBall()).decided);
  ASSERT_TRUE(bot.PlayOutResult(60 * 60));
  ASSERT_TRUE(bot.Press("BPlay"));
  // Comparing the whole list also fails on a second showing or on another placement.
  EXPECT_EQ(second->shown, (std::vector<std::string>{"rewardedVideo"}));
}
}  // namespace
