// The desktop stand-ins of the advertising SDKs under the real wrappers: cards that count down on
// real time, the reward at the end of the rewarded video, closing early, and the banner strip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game_data/game_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/device/screenshot.h"
#include "platform/input/input.h"
#include "platform/net/net_reachability.h"
#include "platform/raster/image_pixels.h"
#include "platform/render/draw_target.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "services/ads/ad_calls.h"
#include "services/ads/ad_manager_int.h"
#include "services/ads/ad_manager_video.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/ad_stand_in.h"
#include "services/ads/ad_wrappers.h"
#include "services/ads/ads_banner.h"
#include "services/ads/ads_full.h"
#include "services/ads/desktop_ad_sdk.h"
#include "support/engine_fixture.h"
#include "support/services_fixtures.h"

namespace {
class DesktopAdTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services_test::StartWithFreshRecord();
    NetReachability::Connected();
    ad_sdks::Install(MakeDesktopFirstAdSdk(), MakeDesktopSecondAdSdk());
  }
  void TearDown() override {
    EngineTest::TearDown();  // the wrappers and their ads go first, then the SDKs
    ad_sdks::Install(nullptr, nullptr);
    NetReachability::Connected();
    services_test::EndRecord();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  AdStandIn& standIn() { return AdStandIn::Get(); }
  int coins() const { return GameManager::dataSave->coin; }
};

TEST_F(DesktopAdTest, AnOpenCardHoldsTheGameFrozenAndTakesTheBackKeyUntilItIsClosed) {
  ASSERT_TRUE(standIn().ShowCard(AdStandIn::Card::kInterstitial, nullptr, nullptr));
  EXPECT_EQ(Time::timeScale(), 0);
  Time::timeScale(1);  // a scene loaded under the card starts its game
  Input::FeedBackKey();
  Step();
  EXPECT_EQ(Time::timeScale(), 0) << "the card holds the game frozen";
  EXPECT_FALSE(Input::GetBackKeyDown()) << "the card took the back key";
  standIn().CloseCard();
  EXPECT_EQ(Time::timeScale(), 1) << "closing gives the game back its time scale";
}

TEST_F(DesktopAdTest, TheRewardedCardPays50CoinsWhenItsCountdownEndsEvenWhileTheGameIsPaused) {
  ad_wrappers::AddRewardedVideo();
  StepSeconds(AdStandIn::kLoadSeconds + 0.1f);
  Time::timeScale(0);  // the free-coins panel pauses the game
  ad_calls::ShowRewardedVideo();
  ASSERT_TRUE(standIn().cardOpen());
  StepSeconds(AdStandIn::kCountdownSeconds - 0.5f);
  EXPECT_EQ(coins(), 0);
  const Text* countdown = world().FindIncludingInactive("Countdown")->GetComponent<Text>();
  EXPECT_EQ(countdown->text(), "Reward in 1");
  StepSeconds(0.6f);
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(countdown->text(), "Reward earned!");
  standIn().CloseCard();
  EXPECT_FALSE(standIn().cardOpen());
  StepSeconds(5);
  EXPECT_EQ(coins(), 50);
  // The next video loads after the close and pays again; closed early it pays nothing.
  ad_calls::ShowRewardedVideo();
  ASSERT_TRUE(standIn().cardOpen());
  StepSeconds(1);
  standIn().CloseCard();
  StepSeconds(5);
  EXPECT_EQ(coins(), 50);
  Time::timeScale(1);
}

TEST_F(DesktopAdTest, TheInterstitialCardClosesAndTheNextOneLoads) {
  ad_wrappers::AddPersistent();
  Step();
  ad_calls::ShowInterstitial();
  EXPECT_FALSE(standIn().cardOpen()) << "not loaded yet";
  StepSeconds(AdStandIn::kLoadSeconds + 0.1f);
  EXPECT_TRUE(Logged("interstitial loaded"));
  ad_calls::ShowInterstitial();
  ASSERT_TRUE(standIn().cardOpen());
  ad_calls::ShowRewardedVideo();  // one card at a time
  standIn().CloseCard();
  ad_calls::ShowInterstitial();
  EXPECT_FALSE(standIn().cardOpen()) << "the shown one is used up";
  StepSeconds(AdStandIn::kLoadSeconds + 0.1f);
  ad_calls::ShowInterstitial();
  EXPECT_TRUE(standIn().cardOpen());
}

TEST_F(DesktopAdTest,
       TheSecondSdksVideoReportsSkippedWhenClosedEarlyAndCompletedAfterItsCountdown) {
  ad_wrappers::AddPersistent();
  Step();
  ad_calls::ShowResultVideo();
  ASSERT_TRUE(standIn().cardOpen());
  standIn().CloseCard();
  EXPECT_TRUE(Logged("Video was skipped - Do NOT reward the player"));
  ad_calls::ShowResultInterstitial();
  StepSeconds(AdStandIn::kCountdownSeconds + 0.1f);
  standIn().CloseCard();
  EXPECT_TRUE(Logged("Video completed - Offer a reward to the player"));
  ad_calls::ShowResultVideo();
  ad_calls::ShowResultVideo();  // a card is open: the second cannot show
  EXPECT_TRUE(Logged("Video failed to show"));
}

TEST_F(DesktopAdTest, TheBannerStripShowsAtTheBottomOnceReadyAndHides) {
  ad_wrappers::AddBanner();
  Step();
  EXPECT_FALSE(standIn().bannerShown());
  StepSeconds(AdStandIn::kLoadSeconds + 0.6f);
  ASSERT_TRUE(standIn().bannerShown());
  SceneObject* strip = world().FindIncludingInactive("Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetComponent<UiRect>()->anchorMin().y, 0);
  ASSERT_NE(strip->GetComponent<Text>(), nullptr);
  EXPECT_EQ(strip->GetComponent<Text>()->text(), "Banner ad (desktop stand-in)");
  ad_calls::HideBanner();
  EXPECT_FALSE(standIn().bannerShown());
}

TEST_F(DesktopAdTest, OfflineTheStandInFailsToLoadAndNothingIsShown) {
  NetReachability::ConnectionFailed();
  ad_wrappers::AddRewardedVideo();
  SceneObject::Create("int").AddComponent<AdManagerInt>();
  StepSeconds(1);
  ad_calls::ShowRewardedVideo();
  ad_calls::ShowInterstitial();
  EXPECT_FALSE(standIn().cardOpen());
}

// Draws the rewarded card in a window under SDL's dummy driver. With HEXPOP_SCREENSHOT_DIR set,
// the picture is also kept there (docs/ad_stand_in_rewarded.png comes from this).
TEST(DesktopAdCardPicture, TheRewardedCardCoversTheScreen) {
  const auto owned = services_test::PictureEngine();
  Engine& engine = *owned;
  ASSERT_NE(DrawTarget::current(), nullptr);
  ad_sdks::Install(MakeDesktopFirstAdSdk(), MakeDesktopSecondAdSdk());
  ad_wrappers::AddRewardedVideo();
  for (int i = 0; i < 40; ++i) engine.Step(1.0f / 60);
  GameManager::Reset();
  GameManager::dataSave.emplace();
  ad_calls::ShowRewardedVideo();
  for (int i = 0; i < 70; ++i) engine.Step(1.0f / 60);
  ASSERT_TRUE(AdStandIn::Get().cardOpen());
  const auto image = services_test::SaveAndReadPicture("ad_stand_in_rewarded.png");
  ASSERT_TRUE(image);
  // The backdrop's dark blue at a corner, the panel at the centre is something else.
  const Color corner = image->At(5, 5);
  EXPECT_LT(corner.r, 0.15f);
  EXPECT_LT(corner.b, 0.2f);
  const Color centre = image->At(270, 480);
  EXPECT_GT(centre.r + centre.g + centre.b, corner.r + corner.g + corner.b + 0.3f);
  ad_sdks::Install(nullptr, nullptr);
  GameManager::Reset();
}
}  // namespace
