/*
 * Drives the free-coins panel through its built widgets. Each fixture test starts on a fresh
 * record, opens the panel on a new canvas, steps the engine, then reads the widgets, the time
 * scale and the stored record. Opening the panel sets the shared time scale to 0, so whatever
 * opens it has to set it back to 1 afterwards. The closing picture test runs on an engine of its
 * own and judges the panel by pixels instead of widgets.
 */
#include "screens/get_free_coin_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/screenshot.h"
#include "platform/raster/image_pixels.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/free_coins_panel.h"
#include "screens/get_free_coins_item.h"
#include "screens/list_view.h"
#include "screens/rate_popup.h"
#include "support/engine_fixture.h"
#include "support/services_fixtures.h"

namespace {
class FreeCoinsPanelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services_test::StartWithFreshRecord();
  }
  // An open panel leaves the static time scale at 0, so it goes back to 1 here, even when a test
  // stopped early. The record ends before the engine does, the reverse of SetUp.
  void TearDown() override {
    Time::timeScale(1);
    services_test::EndRecord();
    EngineTest::TearDown();
  }
  // Builds the panel on a canvas and opens it, offering what this build can, or what `offers`
  // ({video, rating}) says.
  GetFreeCoinControl& Open(std::optional<std::pair<bool, bool>> offers = std::nullopt) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    root = &scenes::BuildFreeCoinsPanel(canvas);
    root->SetActive(true);
    auto& panel = *root->GetComponentInChildren<GetFreeCoinControl>();
    // The offers are replaced after activation but before the first step, so that step already
    // works with them. Without `offers` the panel keeps the values it chose itself.
    if (offers) std::tie(panel.offersVideo, panel.offersRating) = *offers;
    Step();
    return panel;
  }
  // Finds the row by its object name and skips empty slots in the list. Null means that the rating
  // is not on offer, which the tests rely on. The list owns the row, so look it up again after a
  // step that may have removed it.
  SceneObject* RateEntry(GetFreeCoinControl& panel) {
    for (const auto& row : panel.listView->listItem) {
      if (row && row->name() == GetFreeCoinControl::kRateEntryName) return row.get();
    }
    return nullptr;
  }
  // Closes the store and drops the data in memory first, so the answer comes from what was stored
  // and not from what the panel changed in memory. It replaces GameManager::dataSave, so call it
  // last in a test.
  bool StoredRated() {
    KeyValueStore::Close();
    GameManager::Reset();
    GameManager::LoadSavedData();
    const auto& list = GameManager::dataSave->listPakagesInstalled;
    return std::find(list.begin(), list.end(), Device::applicationId()) != list.end();
  }

  // Set by Open and null before it; hiding or destroying the panel goes through this object.
  SceneObject* root = nullptr;
};

TEST_F(FreeCoinsPanelTest, OpeningPausesTheGameAndClosingResumesItAndHidesThePanel) {
  GetFreeCoinControl& panel = Open();
  EXPECT_EQ(Time::timeScale(), 0);
  // The coins change directly in the record while the game is paused, so the step alone has to
  // bring the new amount to the label.
  GameManager::dataSave->coin = 321;
  Step();
  EXPECT_EQ(panel.tCoinValue->text(), "321");
  panel.Close();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(root->activeSelf());
  root->SetActive(true);
  EXPECT_EQ(Time::timeScale(), 0) << "every opening pauses again";
}

TEST_F(FreeCoinsPanelTest, TheRateEntryIsOfferedUntilUsedAndUsingItRecordsTheRatingAtOnce) {
  std::vector<std::string> opened;
  // The opener holds a reference to the local `opened`, so it is taken off again right after the
  // press.
  Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  GetFreeCoinControl& panel = Open();
  SceneObject* rate = RateEntry(panel);
  ASSERT_NE(rate, nullptr);
  auto* entry = rate->GetComponent<GetFreeCoinsItem>();
  EXPECT_EQ(entry->itemName->text(), "Rate App");
  EXPECT_EQ(entry->itemDescription->text(), "Get free coins");
  EXPECT_EQ(entry->itemIcon->sprite(), panel.RateAppSpr);
  const int coins = GameManager::dataSave->coin;
  entry->bGet->Press();
  Device::SetUrlOpener(nullptr);
  EXPECT_TRUE(opened.empty()) << "a Linux desktop opens no store";
  EXPECT_EQ(GameManager::dataSave->coin, coins) << "rating pays nothing";
  // The row is gone from the list only after a step, not necessarily within the press itself.
  Step();
  EXPECT_EQ(RateEntry(panel), nullptr);
  EXPECT_TRUE(panel.listView->listItem.empty());
  EXPECT_FALSE(panel.tNoData->activeSelf()) << "the watch-video entry is still there";
  EXPECT_TRUE(StoredRated());
}

TEST_F(FreeCoinsPanelTest, ARatingThatCannotBeSavedKeepsTheRateEntry) {
  GetFreeCoinControl& panel = Open();
  ASSERT_NE(RateEntry(panel), nullptr);
  // Saving breaks only once the panel is open, so the failure meets the write that the press
  // causes.
  services_test::BreakSaving();
  RateEntry(panel)->GetComponent<GetFreeCoinsItem>()->bGet->Press();
  Step();
  EXPECT_NE(RateEntry(panel), nullptr) << "still offered: the rating is not kept";
  EXPECT_FALSE(RatePopup::AlreadyRated());
  EXPECT_TRUE(Logged("rating not saved"));
}

TEST_F(FreeCoinsPanelTest, ARatedPlayerSeesNoRateEntryAndAnEmptyPanelSaysSo) {
  // Having rated means that the app's own id is in this list, so adding it puts the player in that
  // state without a press.
  GameManager::dataSave->listPakagesInstalled.push_back(Device::applicationId());
  GameManager::isShowWatchVideo = false;
  GetFreeCoinControl& panel = Open();
  Step();
  EXPECT_EQ(RateEntry(panel), nullptr);
  // The watch-video row is a fixed entry that gets hidden, unlike the rate row, which is absent
  // from the list. The icon's parent is the row object.
  EXPECT_FALSE(panel.listItems[0].itemIcon->transform().parent()->object().activeSelf());
  EXPECT_TRUE(panel.tNoData->activeSelf());
}

TEST_F(FreeCoinsPanelTest, OnlyTheOffersTheBuildCanKeepAreShown) {
  struct Case {
    bool video, rating;
  };
  for (const Case c :
       {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "video " << c.video << ", rating " << c.rating);
    // At 0 no wait for the next video is running, so the row depends on the offers alone.
    GameManager::showWatchVideoTimer = 0;
    GetFreeCoinControl& panel = Open(std::pair{c.video, c.rating});
    Step();
    EXPECT_EQ(panel.listItems[0].itemIcon->transform().parent()->object().activeSelf(), c.video);
    EXPECT_EQ(RateEntry(panel) != nullptr, c.rating);
    EXPECT_EQ(panel.tNoData->activeSelf(), !c.video && !c.rating) << "an empty panel says so";
    root->SetActive(false);
    // Each case builds another canvas and panel, so the old one is hidden and destroyed, with a
    // step in between, before Open points `root` at the next.
    SceneObject::Destroy(*root);
    Step();
  }
}

TEST_F(FreeCoinsPanelTest, TheWatchVideoEntryOffersTheRewardedVideosCoins) {
  GameManager::showWatchVideoTimer = 0;
  GetFreeCoinControl& panel = Open();
  Step();
  EXPECT_EQ(panel.listItems[0].itemDescription->text(), "Get 50 coins");
  EXPECT_EQ(panel.listItems[0].buttonText->text(), "50");
}

// The panel drawn in a window under SDL's dummy driver; kept in HEXPOP_SCREENSHOT_DIR when set
// (docs/free_coins_panel.png comes from this).
TEST(FreeCoinsPanelPicture, ThePanelIsDrawnOverTheGame) {
  const auto owned = services_test::PictureEngine();
  Engine& engine = *owned;
  GameManager::Reset();
  // Reset leaves no record behind, so one is created before its coins are set.
  GameManager::dataSave.emplace();
  GameManager::dataSave->coin = 120;
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  scenes::BuildFreeCoinsPanel(canvas).SetActive(true);
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  const auto image = services_test::SaveAndReadPicture("free_coins_panel.png");
  ASSERT_TRUE(image);
  // Below the entries the light panel shows; outside it, the dimmed screen.
  const Color panel = image->At(270, 600);
  // With channels from 0 to 1, white sums to 3 and black to 0: above 2.5 is nearly white, below
  // 0.3 nearly black.
  EXPECT_GT(panel.r + panel.g + panel.b, 2.5f);
  const Color outside = image->At(5, 5);
  EXPECT_LT(outside.r + outside.g + outside.b, 0.3f);
  // No fixture cleans up here, so the test puts the shared time scale and game data back itself.
  Time::timeScale(1);
  GameManager::Reset();
}
}  // namespace
