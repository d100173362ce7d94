/*
 * Checks a single free-coins row built by hand, without the panel around it. The name of the row's
 * object decides how it behaves: under the watch-video name a step rewrites its description and
 * shows or hides its button from the shared timer, while another name leaves the row alone.
 */
#include "screens/get_free_coins_item.h"

#include <gtest/gtest.h>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace {
class GetFreeCoinsItemTest : public EngineTest {
 protected:
  // Only the widgets these tests read are made. The button's text is a child of the button, so
  // hiding the button hides the text too.
  GetFreeCoinsItem& MakeItem(const char* name) {
    SceneObject& row = SceneObject::Create(name);
    auto& item = row.AddComponent<GetFreeCoinsItem>();
    item.itemDescription = &SceneObject::Create("Description", &row).AddComponent<Text>();
    SceneObject& button = SceneObject::Create("BGet", &row);
    item.bGet = &button.AddComponent<Button>();
    item.bGetText = &SceneObject::Create("Text", &button).AddComponent<Text>();
    return item;
  }
  void TearDown() override {
    GameManager::Reset();
    EngineTest::TearDown();
  }
};

TEST_F(GetFreeCoinsItemTest, TheWatchVideoEntryOffersItsCoinsOrTheTimeToTheNextVideo) {
  auto& item = MakeItem(GetFreeCoinsItem::kWatchVideoName);
  GameManager::showWatchVideoTimer = 0;
  Step();
  EXPECT_EQ(item.itemDescription->text(), "Get 0 coins") << "coin not set yet";
  item.coin(25);
  EXPECT_EQ(item.bGetText->text(), "25");
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, hence 1:2:5 below.
  GameManager::showWatchVideoTimer = 3725;
  Step();
  EXPECT_FALSE(item.bGet->object().activeSelf());
  EXPECT_EQ(item.itemDescription->text(), "Next Video in 1:2:5");
  GameManager::showWatchVideoTimer = 0;
  Step();
  EXPECT_TRUE(item.bGet->object().activeSelf());
  EXPECT_EQ(item.itemDescription->text(), "Get 25 coins");
}

// The values sit on both sides of each carry: 59 stays in the seconds while 60 becomes 0:1:0, and
// 7199 is 3600 + 59 * 60 + 59, one second short of 2:0:0.
TEST_F(GetFreeCoinsItemTest, TheTimerTextHasNoLeadingZeros) {
  const std::pair<int, const char*> cases[] = {
      {1, "Next Video in 0:0:1"},      {59, "Next Video in 0:0:59"},
      {60, "Next Video in 0:1:0"},     {3600, "Next Video in 1:0:0"},
      {7199, "Next Video in 1:59:59"}, {7200, "Next Video in 2:0:0"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(GetFreeCoinsItem::NextVideoText(seconds), text);
}

TEST_F(GetFreeCoinsItemTest, OtherEntriesAreLeftAsTheyAre) {
  auto& item = MakeItem("RateApp");
  item.itemDescription->text("Get free coins");
  // A running timer would change the text and hide the button of a watch-video entry, so it shows
  // that this row ignores it.
  GameManager::showWatchVideoTimer = 3725;
  Step();
  EXPECT_EQ(item.itemDescription->text(), "Get free coins");
  EXPECT_TRUE(item.bGet->object().activeSelf());
}
}  // namespace
