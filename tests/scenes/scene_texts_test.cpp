// Every screen, with its hidden popups, speaks the language in use: each of its texts is there in
// that language and none is left in English.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game_data/languages.h"
#include "game_data/text_catalogue.h"
#include "game_data/texts.h"
#include "platform/ui/text.h"
#include "scenes/play_scene.h"
#include "scenes/screen_scenes.h"
#include "screens/screen_walk.h"

namespace {

class SceneTextsTest : public ScreenWalkTest {
 protected:
  void TearDown() override {
    languages::Use(languages::kEnglish);
    ScreenWalkTest::TearDown();
  }

  // The texts of every label of the scene, shown or hidden.
  std::set<std::string> SceneTexts() {
    std::set<std::string> shown;
    for (const auto& object : world().objects()) {
      if (const Text* text = object->GetComponent<Text>(); text && !text->text().empty())
        shown.insert(text->text());
    }
    return shown;
  }
};

TEST_F(SceneTextsTest, EveryScreenAndItsPopupsSpeakTheLanguageInUse) {
  const std::optional<TextCatalogue> english = TextCatalogue::Load(languages::kEnglish);
  ASSERT_TRUE(english.has_value());
  const struct {
    const char* scene;
    std::vector<const char*> keys;
  } screens[] = {
      {scenes::kHomeScene,
       {"home.classic", "home.endless", "quit.title", "common.yes", "common.no", "language.title"}},
      {scenes::kSelectLevelScene,
       {"level_popup.title", "level_popup.play", "free_coins.title", "free_coins.watch_video",
        "free_coins.none"}},
      {scenes::kPlayScene,
       {"result.score", "result.best", "result.continue", "pause.title", "pause.resume",
        "out_of_balls.title", "out_of_balls.your_coins", "exit.title", "exit.ask", "common.yes",
        "common.no", "shop.title", "shop.coins", "shop.free", "coin_shop.title", "coin_shop.watch",
        "free_coins.title"}},
  };
  for (const char* code : {"de", "ja"}) {
    languages::Use(code);
    for (const auto& screen : screens) {
      SCOPED_TRACE(std::string(code) + " " + screen.scene);
      if (std::string(screen.scene) == scenes::kPlayScene) {
        ASSERT_TRUE(StartLevel(1, 7));
      } else {
        Open(screen.scene);
      }
      const std::set<std::string> shown = SceneTexts();
      if (std::string(screen.scene) == scenes::kPlayScene) {
        // The coin shop's title and the booster shop's coins button say the same word.
        const Transform* title =
            world().FindIncludingInactive("ShopCoin")->transform().Find("Panel")->Find("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->object().GetComponent<Text>()->text(), texts::Get("coin_shop.title"));
      }
      for (const char* key : screen.keys) {
        EXPECT_TRUE(shown.count(texts::Get(key))) << key << " is not shown as " << texts::Get(key);
      }
      for (const auto& [key, englishText] : english->entries()) {
        // The list of languages names English in English, as every language in itself.
        if (texts::Get(key) == englishText || key == "language.name") continue;
        EXPECT_FALSE(shown.count(englishText)) << "\"" << englishText << "\" is shown in English";
      }
    }
  }
}

}  // namespace
