// The panels over the screens, pressed and backed out of as a player does: no back key leaves
// the player under a frozen panel, the map's coin panels work, and the banner covers no button.

#include <gtest/gtest.h>

#include <string>

#include "audio/audio_switches.h"
#include "audio/sound_manager.h"
#include "game_data/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/screen.h"
#include "platform/core/time.h"
#include "platform/net/net_reachability.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "play/level/level_control.h"
#include "screen_walk.h"
#include "screens/fading.h"
#include "screens/get_free_coins_item.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/ad_stand_in.h"
#include "services/ads/desktop_ad_sdk.h"

namespace {
constexpr int kFadeFrames = 31;  // 0.5 s at 60 fps, and the frame of the load

// The real scenes with the desktop build's stand-in ads, as a desktop player meets them.
class StandInAdsWalkTest : public ScreenWalkTest {
 protected:
  void SetUp() override {
    ScreenWalkTest::SetUp();
    NetReachability::Connected();
    ad_sdks::Install(MakeDesktopFirstAdSdk(), MakeDesktopSecondAdSdk());
  }
  void TearDown() override {
    ScreenWalkTest::TearDown();  // the wrappers and their ads go first, then the SDKs
    ad_sdks::Install(nullptr, nullptr);
  }
  // Taps the middle of the widget's rectangle, for a button reached through its parent instead of
  // by name. A button at x 100 with a width of 40 is tapped at x 120. The object must have a
  // UiRect.
  void PressWidget(const SceneObject& object) {
    const ScreenRect r = object.GetComponent<UiRect>()->screenRect();
    TapScreen({r.x + r.width / 2, r.y + r.height / 2});
  }
  // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
  // product that lands just under a whole number, such as 11.999, still gives 12 and not 11.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

// Needs the map to be the current scene and the level to have a button there, since the found
// object is used directly.
Vec3 ButtonPosition(World& world, int level) {
  return world.Find("level_" + std::to_string(level))->transform().position();
}

TEST_F(ScreenWalkTest, TheMapsBackKeyClosesTheOpenPanelFirstThenLeadsHome) {
  struct Case {
    const char* opened;
    const char* panel;
  };
  for (const Case c : {Case{"BFreeCoins", "GetFreeCoins"}, Case{"BMoreCoin", "ShopCoin"},
                       Case{"level 1", "SelectLevelPopup"}}) {
    SCOPED_TRACE(c.opened);
    Open("scn_selectLevel");
    // 40 frames are two thirds of a second, longer than the half-second fade-in, so the map is
    // clear before anything is pressed.
    Step(40);
    // Level buttons stand in the world and are tapped at their world position, while the coin
    // panels open from buttons found by name.
    if (std::string(c.opened) == "level 1") {
      TapWorld(ButtonPosition(world(), 1));
    } else {
      Press(c.opened);
    }
    ASSERT_TRUE(ActiveObject(c.panel));
    BackKey();
    EXPECT_FALSE(ActiveObject(c.panel)) << "the back key closes the panel";
    EXPECT_EQ(Time::timeScale(), 1) << "and the map runs again";
    // A whole fade and load would fit into these frames, so still being on the map proves that the
    // first back key started no scene change.
    Step(kFadeFrames);
    EXPECT_EQ(world().sceneName(), "scn_selectLevel") << "it does not leave yet";
    EXPECT_EQ(Fading::instance->fadeDir, -1) << "nor fade out";
    BackKey();
    EXPECT_TRUE(RunUntilScene("scn_home", kFadeFrames)) << "the next back key leads home";
  }
}

TEST_F(ScreenWalkTest, TheExitDialogsNoReturnsToWhatWasOpenBeneathIt) {
  struct Case {
    const char* name;
    const char* open;  // pressed to open the panel; empty: the level is lost first
    const char* panel;
  };
  for (const Case c : {Case{"play", "", ""}, Case{"pause popup", "BPause", "PausePopup"},
                       Case{"out-of-shots offer", "", "OutOffBall"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StartLevel(1, 1234));
    Step(30);
    const std::string panel = c.panel;
    // No button opens this offer; losing the level brings it up.
    if (panel == "OutOffBall") {
      LevelControl::instance->Lose();
      Step();
    } else if (!panel.empty()) {
      Press(c.open);
    }
    if (!panel.empty()) {
      ASSERT_TRUE(ActiveObject(panel));
    }
    // The scale depends on what is open beneath the dialog, for example 0 under the pause popup.
    // The dialog's No has to bring back this value, not simply 1.
    const float before = Time::timeScale();
    BackKey();
    ASSERT_TRUE(ActiveObject("ExitDilog"));
    EXPECT_EQ(Time::timeScale(), 0);
    Press("BNo");
    EXPECT_FALSE(ActiveObject("ExitDilog"));
    EXPECT_EQ(Time::timeScale(), before) << "frozen if it was frozen";
    if (!panel.empty()) {
      EXPECT_TRUE(ActiveObject(panel)) << "the panel is still open";
    }
  }
}

TEST_F(ScreenWalkTest, ResumeAfterTheExitDialogsNoFiresNoShot) {
  ASSERT_TRUE(StartLevel(1, 1234));
  Step(60);
  const int shots = LevelControl::instance->numBall();
  // The dialog opens over the pause popup, so its No leads back to a paused game and only BResume
  // starts play again. The 30 frames after that give a stray shot time to show in the count.
  Press("BPause");
  BackKey();
  Press("BNo");
  Step(10);
  Press("BResume");
  EXPECT_EQ(Time::timeScale(), 1);
  Step(30);
  EXPECT_EQ(LevelControl::instance->numBall(), shots) << "the resume press is no shot";
}

TEST_F(ScreenWalkTest, ALevelPickedOnTheMapAfterEndlessIsClassic) {
  // Starting from the other mode means that CLASSIC at the end must have been set on the way from
  // the map to the level.
  GameManager::gameMode = GameModeType::ENDLESS;
  Open("scn_selectLevel");
  Step(40);
  TapWorld(ButtonPosition(world(), 1));
  Press("BPlay");
  ASSERT_TRUE(RunUntilScene("scn_play", kFadeFrames));
  Step();
  EXPECT_EQ(GameManager::gameMode, GameModeType::CLASSIC);
  EXPECT_EQ(LevelControl::instance->missionId, LevelControl::kMissionClearTop);
  // A count below kUnlimitedShots shows that the level really has limited shots, as an endless run
  // would not.
  EXPECT_LT(LevelControl::instance->numBall(), LevelControl::kUnlimitedShots);
}

// The switches live under their own key; the save record's stored text does not change.
TEST_F(ScreenWalkTest, TheSoundAndMusicSwitchesAreKeptForTheNextStart) {
  Open("scn_home");
  const std::string record = KeyValueStore::instance().GetString(GameManager::kSaveKey);
  Press("BSetting");
  Press("BMusic");
  ASSERT_FALSE(SoundManager::instance->isMusicOn);
  EXPECT_EQ(KeyValueStore::instance().GetString(GameManager::kSaveKey), record);

  // The next start: the store is read from disk again and a new sound manager is made.
  world().Destroy(SoundManager::instance->object());
  Step();
  KeyValueStore::Close();
  // Both switches are written together, so the sound switch is stored as on although only the
  // music was pressed.
  EXPECT_EQ(KeyValueStore::instance().GetString(AudioSwitches::kStoreKey), "sound=on;music=off");
  Open(scenes::StartScene({}));
  const SoundManager& sound = *SoundManager::instance;
  EXPECT_FALSE(sound.isMusicOn) << "a muted game starts muted";
  // A switch that is off shows as volume 0 on its own audio source; the other source keeps volume
  // 1.
  EXPECT_EQ(sound.AS_MUSIC->volume(), 0);
  EXPECT_TRUE(sound.isSoundOn);
  EXPECT_EQ(sound.AS_SOUND->volume(), 1);
}

TEST_F(StandInAdsWalkTest, TheMapsCoinPanelsOpenTheCoinShopAndPlayTheRewardedVideo) {
  Open("scn_selectLevel");
  StepSeconds(AdStandIn::kLoadSeconds + 0.2f);
  Press("BMoreCoin");
  ASSERT_TRUE(ActiveObject("ShopCoin")) << "the coin +";
  EXPECT_EQ(Time::timeScale(), 0) << "freezes the map under it";
  Press("BClose");
  EXPECT_FALSE(ActiveObject("ShopCoin"));
  EXPECT_EQ(Time::timeScale(), 1);

  Press("BFreeCoins");
  ASSERT_TRUE(ActiveObject("GetFreeCoins"));
  const SceneObject* watch = world().Find(GetFreeCoinsItem::kWatchVideoName);
  ASSERT_NE(watch, nullptr);
  // Goes through the watch-video row to reach its own BGet, so another row's button cannot be
  // pressed by mistake.
  PressWidget(watch->transform().Find("BGet")->object());
  ASSERT_TRUE(AdStandIn::Get().cardOpen()) << "the free-coins video plays on the map";
  StepSeconds(AdStandIn::kCountdownSeconds + 0.1f);
  // The reward is in the record as soon as the countdown has run out, while the card is still
  // open.
  EXPECT_EQ(GameManager::dataSave->coin, 50);
  AdStandIn::Get().CloseCard();
  Step();
  // The card must give back the scale it found. Here that is the panel's 0, whereas closing a card
  // over a running game gives 1.
  EXPECT_EQ(Time::timeScale(), 0) << "back under the free-coins panel, still frozen";
}

TEST_F(StandInAdsWalkTest, AnOpenAdCardTakesEveryTapAndTheBackKeyAndFreezesPlay) {
  // The map, and a time-attack level whose clock must stand still under the card.
  for (const bool inPlay : {false, true}) {
    SCOPED_TRACE(inPlay ? "play" : "map");
    int level = 0;
    if (inPlay) {
      // The saved data is loaded before the search for a time-attack level, because no scene has
      // been opened yet in this round.
      GameManager::LoadSavedData();
      level = FirstLevelOf(LevelControl::kMissionTimeAttack);
      ASSERT_GT(level, 0);
      ASSERT_TRUE(StartLevel(level, 1234));
    } else {
      Open("scn_selectLevel");
    }
    const std::string scene = world().sceneName();
    StepSeconds(AdStandIn::kLoadSeconds + 0.6f);
    ASSERT_TRUE(AdStandIn::Get().ShowCard(AdStandIn::Card::kInterstitial, nullptr, nullptr));
    Step();
    // These values are taken with the card already up and compared after a tap, the back key and
    // two seconds, so any change happened under the card.
    const int lastLevel = GameManager::dataSave->lastLevel;
    // Shots and clock are read only in play; on the map they stay 0 and are not compared.
    const int shots = inPlay ? LevelControl::instance->numBall() : 0;
    const int clock = inPlay ? LevelControl::instance->targetValue() : 0;
    if (inPlay) {
      // In a 540 x 960 window this is the point (162, 384), up in the play field, where a tap
      // could otherwise fire a shot.
      TapScreen({static_cast<float>(Screen::width()) * 0.3f,
                 static_cast<float>(Screen::height()) * 0.4f});
    } else {
      TapWorld(ButtonPosition(world(), 1));
    }
    BackKey();
    // Two seconds are long enough for a running clock to tick and for a scene change to finish, so
    // neither can slip past the checks.
    StepSeconds(2);
    EXPECT_FALSE(ActiveObject("SelectLevelPopup")) << "no level popup under the card";
    EXPECT_EQ(GameManager::dataSave->lastLevel, lastLevel);
    EXPECT_FALSE(ActiveObject("ExitDilog")) << "the card takes the back key";
    EXPECT_EQ(world().sceneName(), scene);
    if (inPlay) {
      EXPECT_EQ(LevelControl::instance->numBall(), shots) << "no shot under the card";
      EXPECT_EQ(LevelControl::instance->targetValue(), clock) << "the clock stands still";
    }
    EXPECT_EQ(Time::timeScale(), 0);
    AdStandIn::Get().CloseCard();
    // No step comes between, so CloseCard itself has to restore the time scale.
    EXPECT_EQ(Time::timeScale(), 1) << "closing the card gives play back";
    Step();
  }
}

TEST_F(StandInAdsWalkTest, TheBannerCoversNoButtonOnAnyPhoneShape) {
  struct Shape {
    int width;
    int height;
  };
  // The shapes are the usual 9:16, a taller and narrower 6:13, and a squat 3:4.
  for (const Shape shape : {Shape{1080, 1920}, Shape{900, 1950}, Shape{1200, 1600}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    // The size is set before the scene opens, so the scene and the banner are laid out for this
    // shape.
    Screen::SetSize(shape.width, shape.height);
    for (const char* scene : {"scn_home", "scn_selectLevel"}) {
      SCOPED_TRACE(scene);
      Open(scene);
      StepSeconds(AdStandIn::kLoadSeconds + 0.6f);
      ASSERT_TRUE(AdStandIn::Get().bannerShown());
      const SceneObject* strip = world().Find("Strip");
      ASSERT_NE(strip, nullptr);
      // Screen rectangles count y downwards from the top, so this is the banner's upper edge, and
      // a button is clear of it when its y plus height does not exceed it. With the edge at 1800,
      // a button at y 1700 may be 100 high.
      const float bannerTop = strip->GetComponent<UiRect>()->screenRect().y;
      if (const SceneObject* area = world().Find("AboveBanner")) {
        // Home's buttons are laid out in the whole screen above the banner's band.
        const ScreenRect above = area->GetComponent<UiRect>()->screenRect();
        EXPECT_NEAR(above.x, 0, 0.5f);
        EXPECT_NEAR(above.y, 0, 0.5f);
        EXPECT_NEAR(above.width, static_cast<float>(Screen::width()), 0.5f);
        EXPECT_NEAR(above.y + above.height, bannerTop, 0.5f);
      }
      if (std::string(scene) == "scn_home") Press("BSetting");  // the bar's buttons too
      for (const auto& object : world().objects()) {
        // Buttons of closed panels are skipped, since only those on show could end up under the
        // banner.
        if (!object->GetComponent<Button>() || !object->activeInHierarchy()) continue;
        const ScreenRect r = object->GetComponent<UiRect>()->screenRect();
        EXPECT_LE(r.y + r.height, bannerTop + 0.5f)
            << object->name() << " reaches under the banner";
      }
    }
  }
  // The screen size is shared by the whole program, so later tests need the usual one back.
  Screen::SetSize(540, 960);
}
}  // namespace
