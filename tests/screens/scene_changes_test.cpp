// Every way between the screens, pressed on the real buttons of the real scenes.

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "bot/level_bot.h"
#include "platform/device/device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/level/level_control.h"
#include "screen_walk.h"
#include "screens/bottom_control.h"
#include "screens/fading.h"
#include "screens/home_control.h"
#include "screens/level_btn.h"
#include "screens/loading_control.h"
#include "screens/select_level_controler.h"
#include "screens/select_level_popup.h"

namespace {
constexpr int kFadeFrames = 31;  // 0.5 s at 60 fps, and the frame of the load

// Looks the button up in the current world at each call, because a scene change replaces the
// objects. The map must be open.
Vec3 ButtonPosition(World& world, int level) {
  return world.Find("level_" + std::to_string(level))->transform().position();
}

TEST_F(ScreenWalkTest, LoadingFillsItsBarInThreeSecondsThenHomeFollowsOneSecondLater) {
  Open(scenes::StartScene({}));
  ASSERT_EQ(world().sceneName(), "scn_loading");
  EXPECT_FALSE(GameManager::dataSave.has_value())
      << "the first picture is shown before anything is read";
  Step();
  ASSERT_TRUE(GameManager::dataSave.has_value()) << "then the record is read";
  EXPECT_FALSE(GameManager::dataDic.empty()) << "and the level table";
  EXPECT_TRUE(SoundManager::instance) << "the loading screen starts the run's sound manager";
  const Image* bar = world().Find("LoadingBar")->GetComponent<Image>();
  // With the step above this makes 90 frames, 1.5 of the bar's 3 seconds; the next 90 complete it.
  Step(89);
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f) << "half full after 1.5 s";
  Step(90);
  EXPECT_NEAR(bar->fillAmount(), 1.0f, 0.001f) << "full after 3 s";
  // Now 235 frames have passed, 5 short of the 240 that make four seconds, so home must not have
  // opened yet. The 10 frames allowed below carry it over that point.
  Step(55);
  EXPECT_TRUE(Logged("ads: no interstitial available")) << "an interstitial is asked for";
  EXPECT_EQ(world().sceneName(), "scn_loading") << "home waits one second";
  EXPECT_TRUE(RunUntilScene("scn_home", 10));
  EXPECT_TRUE(SoundManager::instance) << "the sound manager lives on";
}

// In a browser the page's own download counts towards the loading screen's four seconds: the
// bar's three, then its one before home.
TEST_F(ScreenWalkTest, TimeSpentLoadingBeforeTheGameCountsTowardsTheLoadingScreen) {
  struct Case {
    double loadingBefore;
    float fillAtStart;
    int framesToHome;  // at 60 fps
  };
  // With 1.5 seconds already spent, the bar starts at 1.5 / 3 = 0.5 and 2.5 seconds remain, or 150
  // frames. 3.5 seconds fill the bar and leave half a second, 30 frames. 6 seconds exceed all
  // four, so home may follow at once.
  for (const Case c : {Case{1.5, 0.5f, 150}, Case{3.5, 1.0f, 30}, Case{6.0, 1.0f, 0}}) {
    SCOPED_TRACE(c.loadingBefore);
    Device::secondsLoadingBeforeStart(c.loadingBefore);
    Open(scenes::StartScene({}));
    // A negative value takes the override off again, as the last check of this test shows. The
    // scene just opened still counts the time that was set.
    Device::secondsLoadingBeforeStart(-1);
    Step();  // the first picture is shown, then the bar starts
    const Image* bar = world().Find("LoadingBar")->GetComponent<Image>();
    EXPECT_NEAR(bar->fillAmount(), c.fillAtStart, 0.02f);
    // Stops 5 frames before home is due, which leaves a margin on both sides within the 10 frames
    // below. The case with no frames left has no such moment to check.
    if (c.framesToHome > 5) {
      Step(c.framesToHome - 5);
      EXPECT_EQ(world().sceneName(), "scn_loading") << "not before its time";
    }
    EXPECT_TRUE(RunUntilScene("scn_home", 10));
  }
  EXPECT_EQ(Device::secondsLoadingBeforeStart(), 0) << "a desktop has no page to load";
}

// loading -> home -> classic -> map -> level popup -> play -> (won) result -> map, where the won
// level's successor is open and the avatar walks to it.
TEST_F(ScreenWalkTest, AFullWalkFromLoadingThroughAWonLevelBackToTheMapThroughThePointer) {
  Open(scenes::StartScene({}));
  // 300 frames are five seconds, enough for the loading screen's four.
  ASSERT_TRUE(RunUntilScene("scn_home", 300));
  Step();
  Press("BClassic");
  ASSERT_TRUE(RunUntilScene("scn_selectLevel", kFadeFrames));
  EXPECT_EQ(GameManager::gameMode, GameModeType::CLASSIC);
  Step(40);  // the avatar's walk starts after half a second
  TapWorld(ButtonPosition(world(), 1));
  ASSERT_TRUE(ActiveObject("SelectLevelPopup"));
  EXPECT_EQ(Find<Text>("TTarget")->text(), "Clear All Top!");
  Press("BPlay");
  ASSERT_TRUE(RunUntilScene("scn_play", kFadeFrames));
  EXPECT_EQ(GameManager::curretnLevel, 1);
  Step();

  // The bot gets the fixture's own Step to advance the game, so the test and the bot share one
  // world and one clock.
  LevelBot bot([this] { Step(); });
  ASSERT_TRUE(bot.Play(LevelControl::instance->numBall()).decided);
  ASSERT_EQ(LevelControl::instance->endSequences().winSequenceStarts(), 1) << "level 1 is won";
  // Allows 3600 frames, one minute at 60 fps, for the win sequence and its popup.
  ASSERT_TRUE(bot.PlayOutResult(60 * 60));
  ASSERT_TRUE(bot.Press("BPlay")) << "the result popup's continue";
  ASSERT_TRUE(RunUntilScene("scn_selectLevel", 3)) << "at once, without a fade";
  Step();
  EXPECT_EQ(Time::timeScale(), 1);

  const SelectLevelControler& map = *SelectLevelControler::instance;
  // The map was loaded anew after the win, so the sprites are fetched by name from the current
  // world.
  const auto sprite = [this](int level) {
    return world().Find("level_" + std::to_string(level))->GetComponent<SpriteRenderer>()->sprite();
  };
  EXPECT_EQ(sprite(1), map.sprBtn[0]) << "level 1 passed";
  EXPECT_EQ(sprite(2), map.sprBtn[1]) << "level 2 unlocked: the newest open level";
  EXPECT_EQ(sprite(3), map.sprBtn[2]) << "level 3 still locked";
  // 30 frames pass before the avatar sets out, and 120 more, two seconds, cover the walk itself.
  Step(30 + 120);
  // The avatar stands one unit above the button of its level, not on it.
  const Vec3 above2 = ButtonPosition(world(), 2) + Vec3{0, 1, 0};
  EXPECT_NEAR(Vec3::Distance(world().Find("Avatar")->transform().position(), above2), 0, 1e-4f)
      << "the avatar walked to the new level";
  TapWorld(ButtonPosition(world(), 2));
  EXPECT_TRUE(ActiveObject("SelectLevelPopup")) << "and it can be started";
}

TEST_F(ScreenWalkTest, ThePausePopupLeavesOnRealTimeAndTheResultPopupAtOnce) {
  enum class Before { kPause, kWon, kLost, kEndlessOver };
  struct Case {
    Before before;
    const char* button;
    const char* to;
  };
  for (const Case c :
       {Case{Before::kPause, "BReplay", "scn_play"},
        Case{Before::kPause, "BLevels", "scn_selectLevel"},
        Case{Before::kPause, "BHome", "scn_home"}, Case{Before::kWon, "BMenu", "scn_home"},
        Case{Before::kWon, "BReplay", "scn_play"}, Case{Before::kLost, "BPlay", "scn_play"},
        Case{Before::kEndlessOver, "BPlay", "scn_home"}}) {
    SCOPED_TRACE(c.button + std::string(" to ") + c.to);
    if (c.before == Before::kEndlessOver) {
      // An endless run is prepared without a level number, so it cannot go through StartLevel as
      // the other cases do.
      scenes::Prepare({std::nullopt, true});
      ASSERT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
      Step();
    } else {
      ASSERT_TRUE(StartLevel(1, 1234));
    }
    LevelBot bot([this] { Step(); });
    // Counted after the level has loaded, so that only the change made by the button adds to it.
    const int loadsBefore = sceneLoads;
    const bool result = c.before != Before::kPause;
    // A win has to be played by the bot, while a loss is simply called for below.
    if (c.before == Before::kWon) {
      ASSERT_TRUE(bot.Play(LevelControl::instance->numBall()).decided);
    }
    if (c.before == Before::kLost || c.before == Before::kEndlessOver)
      LevelControl::instance->Lose();
    if (result) {
      ASSERT_TRUE(bot.PlayOutResult(60 * 60));
    } else {
      // The level must have settled before it is paused; this gives it up to 600 frames, ten
      // seconds.
      ASSERT_TRUE(bot.WaitUntilReady(600));
      Press("BPause");
      ASSERT_EQ(Time::timeScale(), 0);
    }
    Press(c.button);
    if (result) {
      EXPECT_EQ(sceneLoads, loadsBefore + 1) << "the result popup leaves at once";
    } else {
      EXPECT_EQ(sceneLoads, loadsBefore) << "the pause popup fades out first";
      EXPECT_EQ(Fading::instance->fadeDir, 1);
    }
    // After a result popup the load has already happened and the loop does nothing. After the
    // pause popup it waits out the fade, which has to run although the time scale is 0.
    for (int i = 0; i < kFadeFrames && sceneLoads == loadsBefore; ++i) Step();
    ASSERT_EQ(sceneLoads, loadsBefore + 1);
    EXPECT_EQ(world().sceneName(), c.to);
    EXPECT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(ScreenWalkTest, HomeButtonsStartOneSceneChangeEachWhateverTheNumberOfPresses) {
  struct Case {
    const char* button;
    const char* scene;
    GameModeType mode;
  };
  for (const Case c : {Case{"BClassic", "scn_selectLevel", GameModeType::CLASSIC},
                       Case{"BEndless", "scn_play", GameModeType::ENDLESS}}) {
    SCOPED_TRACE(c.button);
    Open("scn_home");
    // Starts from the opposite mode, so the expected one can only have been set by the button.
    GameManager::gameMode =
        c.mode == GameModeType::CLASSIC ? GameModeType::ENDLESS : GameModeType::CLASSIC;
    const int loadsBefore = sceneLoads;
    Press(c.button);
    Press(c.button);
    EXPECT_EQ(GameManager::gameMode, c.mode);
    // 25 frames end before the 30 of the fade, and the 10 allowed next reach past it.
    EXPECT_FALSE(RunUntilScene(c.scene, 25)) << "the change waits for the fade (0.5 s)";
    ASSERT_TRUE(RunUntilScene(c.scene, 10));
    // Another half second gives a change started by the second press time to load and be counted.
    Step(30);
    EXPECT_EQ(sceneLoads, loadsBefore + 1) << "the second press started nothing";
  }
}

TEST_F(ScreenWalkTest, HomeBackKeyAsksBeforeQuitting) {
  Open("scn_home");
  BackKey();
  ASSERT_TRUE(ActiveObject("QuitDialog"));
  EXPECT_EQ(Time::timeScale(), 1) << "the quit dialog does not pause";
  Press("BNo");
  EXPECT_FALSE(ActiveObject("QuitDialog"));
  EXPECT_FALSE(engine().quitRequested());
  BackKey();
  Press("BYes");
  // The request is read after a step, so the press has been fully handled by then.
  Step();
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ScreenWalkTest, LevelSelectionLeadsHomeOnceByBackButtonOrBackKey) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    Open("scn_selectLevel");
    const int loadsBefore = sceneLoads;
    if (byKey) {
      BackKey();
      // The second key or press comes while the first change is still fading, and must not add a
      // load of its own.
      BackKey();
    } else {
      Press("BBack");
      Press("BBack");
    }
    ASSERT_TRUE(RunUntilScene("scn_home", kFadeFrames));
    Step(30);
    EXPECT_EQ(sceneLoads, loadsBefore + 1);
  }
}

TEST_F(ScreenWalkTest, PlayOnTheLevelPopupStartsTheChosenLevelOnceWithOneInterstitial) {
  GameManager::LoadSavedData();
  // Level 2 is locked on a new record. The record is loaded first so that there is one to change,
  // and this has to happen before the map opens and draws its buttons from it.
  GameManager::dataSave->levelMax = 3;
  Open("scn_selectLevel");
  Step(40);
  TapWorld(ButtonPosition(world(), 2));
  ASSERT_TRUE(ActiveObject("SelectLevelPopup"));
  // Clears what opening the map logged, so the count below covers only what follows the presses.
  logLines.clear();
  Press("BPlay");
  Press("BPlay");
  Press("BClose");
  EXPECT_TRUE(ActiveObject("SelectLevelPopup")) << "a started level cannot be closed away";
  ASSERT_TRUE(RunUntilScene("scn_play", kFadeFrames));
  EXPECT_EQ(GameManager::curretnLevel, 2);
  int interstitials = 0;
  for (const auto& line : logLines)
    interstitials += line.find("no interstitial") != std::string::npos;
  EXPECT_EQ(interstitials, 1);
}

TEST_F(ScreenWalkTest, TheSettingsBarPausesAndItsMenuPathsFollowTheMode) {
  struct Case {
    const char* scene;
    const char* button;
    GameModeType mode;
    const char* to;
  };
  // Home opens its bar with the gear; play's bar is opened by play's own menus.
  for (const Case c : {Case{"scn_home", "BLevels", GameModeType::ENDLESS, "scn_selectLevel"},
                       Case{"scn_play", "BLevels", GameModeType::CLASSIC, "scn_selectLevel"},
                       Case{"scn_play", "BMenu", GameModeType::CLASSIC, "scn_selectLevel"},
                       Case{"scn_play", "BMenu", GameModeType::ENDLESS, "scn_home"}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button + " to " + c.to);
    // Mode and level are set before the scene opens because no menu has chosen them here; play
    // reads them as it starts.
    GameManager::gameMode = c.mode;
    GameManager::curretnLevel = 1;
    Open(c.scene);
    if (world().Find("BSetting")) {
      Press("BSetting");
    } else {
      BottomControl::instance->bSettingClick();
      Step();
    }
    ASSERT_TRUE(ActiveObject("SettingBar"));
    EXPECT_EQ(Time::timeScale(), 0) << "the open bar pauses";
    Press(c.button);
    EXPECT_EQ(Time::timeScale(), 0) << "still paused during the fade";
    ASSERT_TRUE(RunUntilScene(c.to, kFadeFrames)) << "the real-time fade runs while paused";
    // The new scene runs at normal speed although the old one was left paused.
    EXPECT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(ScreenWalkTest, TheHomeSettingsBarOpensClosesAndSwitchesSoundAndMusic) {
  Open("scn_home");
  Press("BSetting");
  ASSERT_TRUE(ActiveObject("SettingBar"));
  ASSERT_TRUE(ActiveObject("SettingBarPanel"));
  EXPECT_EQ(Time::timeScale(), 0);
  // The sound manager outlives scene changes, so this reference is still good at the end of the
  // test, two scenes later.
  SoundManager& sound = *SoundManager::instance;
  const Image* soundButton = Find<Image>("BSound");
  const Sprite* shownOn = soundButton->sprite();
  // In the sprite pairs index 1 is the picture for on and index 0 the one for off.
  EXPECT_EQ(shownOn, sound.soundSprites[1]);
  Press("BSound");
  EXPECT_FALSE(sound.isSoundOn);
  EXPECT_EQ(soundButton->sprite(), sound.soundSprites[0]);
  Press("BMusic");
  EXPECT_FALSE(sound.isMusicOn);
  Press("BSound");
  EXPECT_TRUE(sound.isSoundOn);
  EXPECT_EQ(soundButton->sprite(), shownOn) << "twice restores the switch and its picture";
  Press("BClose");
  EXPECT_FALSE(ActiveObject("SettingBar"));
  EXPECT_FALSE(ActiveObject("SettingBarPanel"));
  EXPECT_EQ(Time::timeScale(), 1);

  Press("BClassic");  // the switches carry over to the next scene
  ASSERT_TRUE(RunUntilScene("scn_selectLevel", kFadeFrames));
  EXPECT_FALSE(SoundManager::instance->isMusicOn);
  Open("scn_home");
  EXPECT_EQ(Find<Image>("BMusic")->sprite(), sound.musicSprites[0]) << "the bar shows the state";
}

TEST_F(ScreenWalkTest, AGameTimeChangeWaitsWhilePausedAndEveryFadeStartsFromClear) {
  Open("scn_home");
  Fading& fader = *Fading::instance;
  EXPECT_EQ(fader.fadeDir, -1) << "a scene starts covered and fades in";
  Press("BSetting");  // paused
  // A cover left half drawn shows that a new fade-out starts from 0 and does not carry on from
  // 0.7.
  fader.alpha = 0.7f;
  // The handler is called directly, without a pointer press, since the settings bar is open over
  // the home buttons.
  Find<HomeControl>("HomeControl")->bClassicClick();
  EXPECT_EQ(fader.alpha, 0);
  EXPECT_EQ(fader.fadeDir, 1);
  // 120 frames are two seconds, four times the length of the fade. This change counts game time,
  // unlike those of the settings bar, which go through while paused.
  Step(120);
  EXPECT_EQ(world().sceneName(), "scn_home") << "game time stands still while paused";
  Press("BClose");
  // Closing the bar lets game time run again, and the waiting change then finishes within one
  // normal fade without another press.
  EXPECT_TRUE(RunUntilScene("scn_selectLevel", kFadeFrames));
}
}  // namespace
