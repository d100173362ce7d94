// The offer of extra seconds when the timed mission runs out, on the small level scene.

#include <gtest/gtest.h>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "play/level/level_control.h"
#include "support/level_scene.h"

namespace {
class OutOfBallsOfferTest : public LevelSceneTest {
 protected:
  // A timed level of 2 seconds with balls left on the board, and the offer's panel and labels.
  LevelControl& StartTimedLevel(int coins) {
    AddLevel(1, LevelControl::kMissionTimeAttack).timer = 2;
    GameManager::dataSave->coin = coins;
    LevelControl& lc = StartLevel(1);
    board().empty = false;
    SceneObject& panel = SceneObject::Create("OutOffBall");
    lc.outOffBallTitle = SceneObject::Create("Title", &panel).AddComponent<Text>();
    lc.outOffBallCoinValue = SceneObject::Create("Coins", &panel).AddComponent<Text>();
    panel.SetActive(false);
    lc.outOffBall = panel;
    SceneObject& shop = SceneObject::Create("ShopCoin");
    shop.SetActive(false);
    lc.shopCoin = shop;
    Step(3 * 60 + 5);  // 2 s to zero, 1 s more until the level is decided
    return lc;
  }
};

TEST_F(OutOfBallsOfferTest, BuyingRestartsTheClockAtTwentySecondsOnceASecondHasPassed) {
  LevelControl& lc = StartTimedLevel(LevelControl::kExtraShotsPrice);
  ASSERT_TRUE(lc.outOffBall->activeSelf());
  EXPECT_EQ(lc.outOffBallTitle->text(), "Out Of Time");
  EXPECT_EQ(lc.outOffBallCoinValue->text(), "50");
  EXPECT_EQ(Time::timeScale(), 0);

  lc.BuyMoreBall();
  EXPECT_FALSE(lc.outOffBall->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(GameManager::dataSave->coin, 0);
  EXPECT_EQ(lc.targetValue(), LevelControl::kExtraSeconds);
  EXPECT_FALSE(lc.isWarning());
  Step(55);
  EXPECT_EQ(lc.targetValue(), 20);
  Step(10);
  EXPECT_EQ(lc.targetValue(), 19);

  // Lost again: no second offer, straight on to the lost banner.
  Step(21 * 60);
  EXPECT_EQ(lc.endSequences().outOfBallsOffers(), 1);
  EXPECT_EQ(lc.endSequences().loseSequenceStarts(), 1);
  EXPECT_FALSE(lc.outOffBall->activeSelf());
}

TEST_F(OutOfBallsOfferTest, FortyNineCoinsOpenTheCoinShopAndLeaveTheOfferOpenAndFrozen) {
  LevelControl& lc = StartTimedLevel(LevelControl::kExtraShotsPrice - 1);
  lc.BuyMoreBall();
  EXPECT_TRUE(lc.shopCoin->activeSelf());
  EXPECT_TRUE(lc.outOffBall->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(GameManager::dataSave->coin, 49);
  EXPECT_EQ(lc.targetValue(), 0);
  // Coins earned meanwhile (a video in the coin shop) show on the open offer.
  GameManager::dataSave->coin = 99;
  Step();
  EXPECT_EQ(lc.outOffBallCoinValue->text(), "99");
}
}  // namespace
