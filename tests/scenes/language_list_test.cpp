// The list of languages of the home screen's settings bar, pressed as a player does.

#include <gtest/gtest.h>

#include "game_data/languages.h"
#include "game_data/texts.h"
#include "platform/core/time.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/screen_scenes.h"
#include "screens/screen_walk.h"

namespace {
// At 60 fps, 0.5 s is 30 frames, plus one for the load.
constexpr int kFadeFrames = 31;  // 0.5 s at 60 fps, and the frame of the load

class LanguageListTest : public ScreenWalkTest {
 protected:
  // The language in use outlives a single test. Going back to English here lets the next test find
  // "Classic" and have B_en as the language in use.
  void TearDown() override {
    languages::Use(languages::kEnglish);
    ScreenWalkTest::TearDown();
  }

  // The label on a button.
  const Text* LabelOf(const std::string& button) {
    // The search includes inactive objects, so labels in a closed list can be read too. A missing
    // button or label gives null.
    SceneObject* object = world().FindIncludingInactive(button);
    Transform* label = object ? object->transform().Find("Label") : nullptr;
    return label ? label->object().GetComponent<Text>() : nullptr;
  }
  // A missing label reads as an empty string, so a comparison with the expected text fails instead
  // of crashing.
  std::string Label(const std::string& button) {
    const Text* text = LabelOf(button);
    return text ? text->text() : "";
  }
};

TEST_F(LanguageListTest, PickingALanguageKeepsItAndBuildsHomeAgainInIt) {
  Open(scenes::kHomeScene);
  EXPECT_EQ(Label("BClassic"), "Classic");
  Press("BSetting");
  Press("BLanguage");
  ASSERT_TRUE(ActiveObject("LanguageList"));
  EXPECT_EQ(Label("B_ru"), "Русский") << "each language in its own name";
  // Only left edges are compared: B_en left of B_de puts them in different columns, and B_en level
  // with B_fr means the third entry starts a new row.
  const auto left = [this](const char* name) { return Find<UiRect>(name)->screenRect().x; };
  EXPECT_LT(left("B_en"), left("B_de")) << "two to a row, in the order of the list";
  EXPECT_EQ(left("B_en"), left("B_fr"));
  ASSERT_NE(LabelOf("B_ja"), nullptr);
  EXPECT_EQ(LabelOf("B_ja")->font(), "fonts/ja.otf") << "and its own font";
  EXPECT_TRUE(ActiveObject("InUse")) << "the language in use stands out";
  EXPECT_EQ(world().FindIncludingInactive("InUse")->transform().parent()->object().name(), "B_en");
  const int loadsBefore = sceneLoads;
  Press("B_de");
  EXPECT_EQ(Time::timeScale(), 0) << "still paused while the screen fades";
  EXPECT_EQ(KeyValueStore::instance().GetString(languages::kStoreKey), "de") << "kept at once";
  // The loop ends at the first load or after 31 frames, so a load that never comes fails the count
  // below instead of hanging.
  for (int i = 0; i < kFadeFrames && sceneLoads == loadsBefore; ++i) Step();
  EXPECT_EQ(sceneLoads, loadsBefore + 1);
  Step();
  EXPECT_EQ(world().sceneName(), scenes::kHomeScene);
  EXPECT_EQ(Label("BClassic"), "Klassisch");
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LanguageListTest, TheLanguageInUseOrTheCloseButtonOnlyClosesTheList) {
  Open(scenes::kHomeScene);
  const int loadsBefore = sceneLoads;
  Press("BSetting");
  Press("BLanguage");
  Press("B_en");
  EXPECT_FALSE(ActiveObject("LanguageList"));
  Press("BLanguage");
  ASSERT_TRUE(ActiveObject("LanguageList"));
  Press("BCloseLanguages");
  EXPECT_FALSE(ActiveObject("LanguageList"));
  // A load would come only after the fade, so a whole fade must pass before an unchanged count
  // proves that none was started.
  Step(kFadeFrames);
  EXPECT_EQ(sceneLoads, loadsBefore);
  EXPECT_FALSE(KeyValueStore::instance().HasKey(languages::kStoreKey));
}

TEST_F(LanguageListTest, OnlyHomeOffersTheList) {
  ASSERT_TRUE(StartLevel(1, 7));
  // Inactive objects are searched as well, so null means the button was never built into the
  // level, not that it is hidden.
  EXPECT_EQ(world().FindIncludingInactive("BLanguage"), nullptr)
      << "a level is not built again in another language";
  EXPECT_EQ(world().FindIncludingInactive("LanguageList"), nullptr);
}

}  // namespace
