// The window skips recording frames in which nothing drawable changed (the drawing revision stood
// still). Here every such frame is recorded anyway (the engine's drawing verification) and must
// equal the last recorded frame: a difference is a change that forgot to bump the revision, and
// would leave an old picture on the screen. Each walk goes through the real screens as a player
// does, in a 540 x 960 window (SDL's software renderer under the dummy video driver).

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/level_bot.h"
#include "platform/device/sdl_window_system.h"
#include "play/board/gameplay_control.h"
#include "play/effects/rotat_script.h"
#include "play/level/level_control.h"
#include "screen_walk.h"

namespace {
class UnchangedFramesTest : public ScreenWalkTest {
 protected:
  void Configure(EngineConfig& config) override {
    config.headless = false;
    config.windowWidth = 540;
    config.windowHeight = 960;
    config.verifyDrawing = true;
  }
  void SetUp() override {
    ScreenWalkTest::SetUp();
    window_ = engine().system<SdlWindowSystem>();
    ASSERT_NE(window_, nullptr) << "the window did not open";
    ASSERT_TRUE(damage().verifiesUnchanged()) << "the engine's setting reaches the window";
  }

  DamageRenderer& damage() { return window_->damage(); }

  // The lines of the changes the tracking missed.
  std::string MissedChanges() const {
    std::string lines;
    for (const std::string& line : logLines) {
      if (line.find("drawing revision") != std::string::npos) lines += line + "\n";
    }
    return lines;
  }

  // Starts a classic level as `hexpop --level N` does. Its swap ring and the result popup's rays
  // turn at every step, so no frame of play would stand still while they show: they are held
  // still here, and every other change of play must then bump the revision. (The bot does not
  // swap without the ring.)
  void StartLevelHeldStill(int level) {
    ASSERT_TRUE(StartLevel(level, 1234));
    HoldTurningDecorationsStill();
  }
  void HoldTurningDecorationsStill() {
    GameplayControl::instance->changeBallButton = {};
    SceneObject* rays = world().FindIncludingInactive("LightEffect");
    ASSERT_NE(rays, nullptr);
    rays->GetComponent<RotatScript>()->enabled(false);
  }

  // Plays the level on screen with the bot until it is decided, then until its result shows.
  void PlayOutLevel() {
    LevelBot bot([this] { Step(); });
    ASSERT_TRUE(bot.Play(LevelControl::instance->numBall()).decided);
    ASSERT_TRUE(bot.PlayOutResult(60 * 60));
  }

  // Drags on the screen from `from` to `to` in eight moves, one frame each.
  void Drag(Vec2 from, Vec2 to) {
    Input::FeedPointerDown(from);
    Step();
    for (int i = 1; i <= 8; ++i) {
      Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / 8));
      Step();
    }
    Input::FeedPointerUp(to);
    Step();
  }

  SdlWindowSystem* window_ = nullptr;
};

constexpr int kSecond = 60;

TEST_F(UnchangedFramesTest, EveryFrameTheTrackingCallsUnchangedIsUnchangedOnEveryScreen) {
  struct Walk {
    const char* name;
    std::function<void()> walk;
  };
  const std::vector<Walk> walks = {
      {"home: idle, the settings bar and its switches, the quit dialog",
       [this] {
         Open("scn_home");
         Step(4 * kSecond);
         Press("BSetting");
         Step(kSecond);
         Press("BSound");
         Press("BMusic");
         Step(kSecond / 2);
         Press("BClose");
         Step(kSecond);
         BackKey();
         ASSERT_TRUE(ActiveObject("QuitDialog"));
         Step(kSecond);
         Press("BNo");
         Step(kSecond);
       }},
      {"the map: idle, scrolled, the level popup, the coin shop",
       [this] {
         Open("scn_selectLevel");
         Step(3 * kSecond);
         Drag({30, 100}, {30, 900});
         Step(kSecond);
         Drag({30, 900}, {30, 300});
         Step(2 * kSecond);
         TapWorld(world().Find("level_1")->transform().position());
         ASSERT_TRUE(ActiveObject("SelectLevelPopup"));
         Step(kSecond);
         Press("BClose");
         Step(kSecond);
         Press("BMoreCoin");
         ASSERT_TRUE(ActiveObject("ShopCoin"));
         Step(kSecond);
         Press("BClose");
         Step(kSecond);
       }},
      {"level 1 won by the bot, through its result popup",
       [this] {
         StartLevelHeldStill(1);
         PlayOutLevel();
         Step(2 * kSecond);
       }},
      {"play's panels: pause, the booster shop, the coin shop, the exit dialog",
       [this] {
         GameManager::LoadSavedData();
         GameManager::dataSave->numItemBomb = 0;  // the bomb button opens the shop
         StartLevelHeldStill(1);
         LevelBot bot([this] { Step(); });
         ASSERT_TRUE(bot.WaitUntilReady(600));
         Step(kSecond);
         Press("BPause");
         Step(kSecond);
         Press("BResume");
         Step(kSecond);
         ASSERT_TRUE(bot.Press("booster_bomb"));
         SceneObject* shop = world().Find("ShopPanel");
         ASSERT_NE(shop, nullptr);
         Step(kSecond);
         ASSERT_TRUE(bot.Press("BBuyBomb", shop)) << "no coins: the coin shop opens";
         Step(kSecond);
         ASSERT_TRUE(bot.Press("BClose", world().Find("ShopCoin")));
         ASSERT_TRUE(bot.Press("BClose", shop));
         Step(kSecond);
         BackKey();
         ASSERT_TRUE(ActiveObject("ExitDilog"));
         Step(kSecond);
         Press("BNo");
         Step(kSecond);
       }},
      {"endless: played by the bot, then lost, through its result popup",
       [this] {
         scenes::Prepare({std::nullopt, true});
         ASSERT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
         Step();
         HoldTurningDecorationsStill();
         LevelBot bot([this] { Step(); });
         bot.Play(12);
         LevelControl::instance->Lose();
         ASSERT_TRUE(bot.PlayOutResult(60 * 60));
         Step(2 * kSecond);
       }},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    const int64_t unchangedBefore = damage().framesUnchanged();
    walk.walk();
    EXPECT_EQ(damage().missedChanges(), 0) << MissedChanges();
    EXPECT_GT(damage().framesUnchanged(), unchangedBefore) << "the tracking skipped nothing";
  }
}
}  // namespace
