// Finishing a level on the real play scene, through pointer input only: winning and losing, the
// extra-shots offer, the pause popup and the exit dialog, boosters and the shops.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "audio/sound_manager.h"
#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "game_data/save_record_json.h"
#include "platform/base/run_summary.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/item.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_notification.h"
#include "play/level/win_lose_popup.h"
#include "screens/rate_popup.h"
#include "support/play_level_fixture.h"

namespace {
constexpr int kFramesForAResult = 60 * 60;

class LevelEndTest : public PlayLevelTest {
 protected:
  LevelBot bot{[this] { Step(); }};

  LevelControl& level() { return *LevelControl::instance; }

  // The record as it is on disk: the store is closed (committing nothing new) and read again.
  DataSaveModule StoredRecord() {
    KeyValueStore::Close();
    const SaveRecordRead read =
        ReadSaveRecord(KeyValueStore::instance().GetString(GameManager::kSaveKey));
    EXPECT_TRUE(read.record) << read.error;
    return read.record.value_or(DataSaveModule{});
  }

  // Changes the record before the level starts, as an earlier game would have left it.
  void PrepareRecord(const std::function<void(DataSaveModule&)>& change) {
    GameManager::LoadSavedData();
    change(*GameManager::dataSave);
    ASSERT_TRUE(GameManager::SaveData());
  }

  bool StepUntil(const std::function<bool()>& done, int maxFrames = kFramesForAResult) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }

  // Shoots every shot at one spot high on the left until the level is decided: a way to lose.
  void ShootUntilDecided() {
    while (!level()._haveWinner && level().numBall() > 0 && bot.WaitUntilReady(1200)) {
      bot.Tap({-2.3f, GameplayControl::instance->minBoardYPos - 0.2f, 0});
    }
    StepUntil([this] { return level()._haveWinner; }, 600);
  }

  bool Shown(const Handle<SceneObject>& object) { return object && object->activeInHierarchy(); }
};

TEST_F(LevelEndTest, WinningLevelOneStoresAndShowsTheResultWhileTheGameStaysFrozen) {
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.Play(level().numBall()).decided);
  ASSERT_EQ(level().endSequences().winSequenceStarts(), 1);
  ASSERT_TRUE(bot.PlayOutResult(kFramesForAResult));
  EXPECT_GT(level().endSequences().bonusBallsFired(), 0) << "shots were left for bonus balls";
  EXPECT_EQ(level().numBall(), 0) << "every shot left became a bonus ball";

  WinLosePopup& popup = *WinLosePopup::Instance;
  EXPECT_EQ(popup.tTittle->text(), "LEVEL COMPLETED");
  EXPECT_EQ(popup.tBPlayText->text(), "Continue");
  EXPECT_EQ(popup.tScore->text(), std::to_string(level().score()));
  EXPECT_EQ(popup.tBest->text(), std::to_string(level().score()));
  EXPECT_EQ(popup.tCoin->text(), "0") << "the count-up starts from the old coins";
  EXPECT_FALSE(Shown(popup.savingOff)) << "saved: no saving-off note";

  const DataSaveModule stored = StoredRecord();
  EXPECT_EQ(stored.levelMax, 2);
  EXPECT_GE(stored.stageDatas[1].star, 1);
  EXPECT_EQ(stored.stageDatas[1].star, level().star());
  EXPECT_EQ(stored.stageDatas[1].bestScore, level().score());
  EXPECT_EQ(stored.coin, WinLosePopup::kWinReward);
  // The run's summary line reports the result as shown.
  std::map<std::string, std::string> summary(RunSummary::entries().begin(),
                                             RunSummary::entries().end());
  EXPECT_EQ(summary["outcome"], "win");
  EXPECT_EQ(summary["score"], std::to_string(level().score()));
  EXPECT_EQ(summary["stars"], std::to_string(level().star()));
  EXPECT_EQ(summary["coins"], std::to_string(stored.coin));

  // Frozen game, running popup: game time stands while stars pop in and the coins count up.
  EXPECT_EQ(Time::timeScale(), 0);
  const double gameTime = Time::time();
  const float lightTurn = popup.lightEffect->transform().localRotation();
  Step(60 * 4);
  EXPECT_EQ(Time::time(), gameTime);
  EXPECT_EQ(popup.tCoin->text(), "50");
  EXPECT_TRUE(popup.lightEffect->activeSelf());
  EXPECT_FLOAT_EQ(popup.lightEffect->transform().localRotation(), lightTurn - 240)
      << "a degree a frame";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(popup.stars[static_cast<size_t>(i)]->activeSelf(), i < level().star()) << i;
    if (i < level().star()) {
      EXPECT_EQ(popup.stars[static_cast<size_t>(i)]->transform().localScale().x, 1) << i;
    }
  }

  // "Continue" leads at once to the level selection, where the next level is open.
  ASSERT_TRUE(bot.Press("BPlay"));
  Step(2);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(world().sceneName(), "scn_selectLevel");
}

// An older level won again: its better stored result stays, nothing new unlocks, the reward is
// paid.
// The pause button (and with it Home) is gone once the level is won: the win is saved first.
TEST_F(LevelEndTest, NoPauseDuringTheWinsEndSoTheWinIsSaved) {
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.Play(level().numBall()).decided);
  ASSERT_TRUE(bot.Press("BPause"));
  EXPECT_FALSE(level().pausePopup->activeSelf());
  ASSERT_TRUE(bot.PlayOutResult(kFramesForAResult));
  EXPECT_EQ(StoredRecord().levelMax, 2);
}

TEST_F(LevelEndTest, WinningAnOlderLevelAgainKeepsItsBetterResultAndStillPays) {
  PrepareRecord([](DataSaveModule& record) {
    record.levelMax = 4;
    record.coin = 7;
    record.stageDatas[1] = {999999, 3};
  });
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.Play(level().numBall()).decided);
  ASSERT_TRUE(bot.PlayOutResult(kFramesForAResult));
  EXPECT_EQ(WinLosePopup::Instance->tBest->text(), "999999");
  const DataSaveModule stored = StoredRecord();
  EXPECT_EQ(stored.levelMax, 4);
  EXPECT_EQ(stored.stageDatas[1].bestScore, 999999);
  EXPECT_EQ(stored.stageDatas[1].star, 3);
  EXPECT_EQ(stored.coin, 7 + WinLosePopup::kWinReward);
}

TEST_F(LevelEndTest, OutOfShotsWithTooFewCoinsOpensTheCoinShopAndClosingLosesWithNothingStored) {
  PrepareRecord([](DataSaveModule& record) {
    record.coin = 49;
    record.listPakagesInstalled = {Device::applicationId()};  // rated: no rate popup on the way
  });
  ASSERT_TRUE(StartLevel(1, 1234));
  ShootUntilDecided();
  ASSERT_TRUE(Shown(level().outOffBall));
  EXPECT_EQ(level().outOffBallTitle->text(), "Out Of Ball");
  EXPECT_EQ(level().outOffBallCoinValue->text(), "49");
  EXPECT_EQ(Time::timeScale(), 0);

  ASSERT_TRUE(bot.Press("BBuy", level().outOffBall.get()));
  EXPECT_TRUE(Shown(level().shopCoin));
  EXPECT_TRUE(Shown(level().outOffBall)) << "the offer stays open";
  EXPECT_EQ(Time::timeScale(), 0);
  const double gameTime = Time::time();
  Step(30);
  EXPECT_EQ(Time::time(), gameTime);
  ASSERT_TRUE(bot.Press("BClose", level().shopCoin.get()));
  EXPECT_FALSE(Shown(level().shopCoin));

  // Declined: the lost banner shows at once and, two real seconds later, the result popup, all
  // while the game stays frozen.
  ASSERT_TRUE(bot.Press("BClose", level().outOffBall.get()));
  Step();
  ASSERT_TRUE(Shown(level().winLoseNotification));
  const auto& banner = *level().winLoseNotification->GetComponent<WinLoseNotification>();
  EXPECT_EQ(banner.img->sprite(), banner.spr[1]);
  const double shownAt = Time::unscaledTime();
  ASSERT_TRUE(StepUntil([] { return LevelBot::ResultShown(); }));
  EXPECT_NEAR(Time::unscaledTime() - shownAt, 2 * WinLoseNotification::kWait, 0.1);
  EXPECT_FALSE(Shown(level().winLoseNotification));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(WinLosePopup::Instance->tTittle->text(), "LEVEL FAILED");
  EXPECT_EQ(WinLosePopup::Instance->tBPlayText->text(), "Replay");
  const DataSaveModule stored = StoredRecord();
  EXPECT_EQ(stored.coin, 49);
  EXPECT_EQ(stored.levelMax, 1);
  EXPECT_EQ(stored.stageDatas[1].star, 0);
}

TEST_F(LevelEndTest, BuyingExtraShotsOnceResumesThePlayAndTheNextLossGoesStraightToTheResult) {
  PrepareRecord([](DataSaveModule& record) {
    record.coin = 50;
    record.listPakagesInstalled = {Device::applicationId()};  // rated: no rate popup on the way
  });
  ASSERT_TRUE(StartLevel(1, 1234));
  ShootUntilDecided();
  ASSERT_TRUE(Shown(level().outOffBall));

  ASSERT_TRUE(bot.Press("BBuy", level().outOffBall.get()));
  EXPECT_FALSE(Shown(level().outOffBall));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(level().numBall(), LevelControl::kExtraShots);
  EXPECT_FALSE(level()._haveWinner);
  EXPECT_EQ(StoredRecord().coin, 0);
  ASSERT_TRUE(bot.WaitUntilReady(600)) << "a shot ball is prepared again";

  ShootUntilDecided();
  ASSERT_TRUE(StepUntil([] { return LevelBot::ResultShown(); }));
  EXPECT_EQ(level().endSequences().outOfBallsOffers(), 1) << "offered once per level";
  EXPECT_EQ(WinLosePopup::Instance->tTittle->text(), "LEVEL FAILED");
  EXPECT_EQ(StoredRecord().coin, 0);
}

TEST_F(LevelEndTest, PauseAndExitDialogFreezeGameTimeAndTheirWaysOutRunOnRealTime) {
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.WaitUntilReady(600));
  const int shots = level().numBall();

  // Aiming, the back key, letting go: the dialog is open and nothing is shot.
  const Vec2 aim = Camera::main()->WorldToScreenPoint({0.5f, 1.0f, 0});
  Input::FeedPointerDown(aim);
  Step(3);
  Input::FeedBackKey();
  Step();
  ASSERT_TRUE(Shown(level().ExitDilog));
  EXPECT_EQ(Time::timeScale(), 0);
  Input::FeedPointerUp(aim);
  Step(30);
  EXPECT_EQ(level().numBall(), shots) << "no shot leaves while the game is frozen";
  const double gameTime = Time::time();
  Step(30);
  EXPECT_EQ(Time::time(), gameTime);
  ASSERT_TRUE(bot.Press("BNo", level().ExitDilog.get()));
  EXPECT_FALSE(Shown(level().ExitDilog));
  EXPECT_EQ(Time::timeScale(), 1);
  Step(10);
  EXPECT_GT(Time::time(), gameTime);

  // Pause, resume, pause again and replay: the replay waits real time while frozen.
  ASSERT_TRUE(bot.Press("BPause"));
  ASSERT_TRUE(Shown(level().pausePopup));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(level().numBall(), shots) << "pressing the pause button shoots nothing";
  // The sound switch flips and its button shows the new state.
  const Image& soundButton = *world().Find("BSound")->GetComponent<Image>();
  ASSERT_TRUE(bot.Press("BSound", level().pausePopup.get()));
  EXPECT_FALSE(SoundManager::instance->isSoundOn);
  EXPECT_EQ(soundButton.sprite(), SoundManager::instance->soundSprites[0]);
  ASSERT_TRUE(bot.Press("BSound", level().pausePopup.get()));
  EXPECT_TRUE(SoundManager::instance->isSoundOn);
  EXPECT_EQ(soundButton.sprite(), SoundManager::instance->soundSprites[1]);
  ASSERT_TRUE(bot.Press("BResume", level().pausePopup.get()));
  EXPECT_EQ(Time::timeScale(), 1);
  ASSERT_TRUE(bot.Press("BPause"));
  const Handle<LevelControl> before(LevelControl::instance);
  ASSERT_TRUE(bot.Press("BReplay", level().pausePopup.get()));
  EXPECT_TRUE(before) << "the screen fades out first";
  ASSERT_TRUE(StepUntil([&before] { return !before; }, 60));
  Step(2);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(level().numBall(), shots);

  // Leaving through the exit dialog fades out on real time to the classic mode's menu.
  Input::FeedBackKey();
  Step();
  ASSERT_TRUE(bot.Press("BYes", level().ExitDilog.get()));
  EXPECT_EQ(Time::timeScale(), 0) << "play stays frozen under the dialog while the fade runs";
  EXPECT_EQ(world().sceneName(), "scn_play") << "the screen fades out first";
  ASSERT_TRUE(StepUntil([this] { return world().sceneName() == "scn_selectLevel"; }, 40));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(LevelEndTest, ABoosterBoughtLoadedAndUsedChangesExactlyOneCount) {
  PrepareRecord([](DataSaveModule& record) {
    record.coin = 299;
    record.numItemBomb = 0;
  });
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.WaitUntilReady(600));

  // No bomb left: the button shows "+" and opens the shop, which freezes the game.
  ASSERT_TRUE(bot.Press("booster_bomb"));
  SceneObject* shop = world().Find("ShopPanel");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Time::timeScale(), 0);
  ASSERT_TRUE(bot.Press("BBuyElectric", shop));
  EXPECT_EQ(StoredRecord().numItemElectric, 3);
  EXPECT_EQ(StoredRecord().coin, 149);
  // 149 coins buy no bomb: the coin shop opens and nothing changes.
  const DataSaveModule beforeBomb = StoredRecord();
  ASSERT_TRUE(bot.Press("BBuyBomb", shop));
  EXPECT_TRUE(Shown(level().shopCoin));
  EXPECT_EQ(StoredRecord(), beforeBomb);
  ASSERT_TRUE(bot.Press("BClose", level().shopCoin.get()));
  ASSERT_TRUE(bot.Press("BClose", shop));
  EXPECT_EQ(Time::timeScale(), 1);

  // A loaded lightning booster: one count less, and a second booster on the same shot is refused.
  ASSERT_TRUE(bot.Press("booster_lightning"));
  EXPECT_EQ(GameplayControl::instance->currentBulletBall->type(), BallSpriteType::b_p);
  ASSERT_TRUE(bot.Press("booster_colour"));
  EXPECT_EQ(GameplayControl::instance->currentBulletBall->type(), BallSpriteType::b_p);
  bot.Tap({0, GameplayControl::instance->minBoardYPos - 0.2f, 0});
  Step(120);

  const DataSaveModule after = StoredRecord();
  DataSaveModule expected = beforeBomb;
  expected.numItemElectric -= 1;
  EXPECT_EQ(after, expected) << "only the lightning count changed";
  EXPECT_EQ(level().numBall(), LevelControl::levelData->numBubble - 1);
}

// Each way out of the pause popup leads to its own scene; a second press while the screen fades
// out changes nothing.
TEST_F(LevelEndTest, EachWayOutOfThePausePopupLeadsToItsSceneAndASecondPressIsIgnored) {
  struct Way {
    const char* button;
    const char* scene;
    const char* pressedDuringTheFade;
  };
  const Way ways[] = {{"BReplay", "scn_play", "BHome"},
                      {"BLevels", "scn_selectLevel", "BReplay"},
                      {"BHome", "scn_home", "BLevels"}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.button);
    ASSERT_TRUE(StartLevel(1, 1234));
    ASSERT_TRUE(bot.WaitUntilReady(600));
    const Handle<LevelControl> before(LevelControl::instance);
    ASSERT_TRUE(bot.Press("BPause"));
    ASSERT_TRUE(bot.Press(way.button, level().pausePopup.get()));
    Step(2);
    ASSERT_TRUE(before) << "the screen fades out first";
    bot.Press(way.pressedDuringTheFade, level().pausePopup.get());
    ASSERT_TRUE(StepUntil([&] { return !before; }, 90));
    Step(30);
    EXPECT_EQ(world().sceneName(), way.scene);
    EXPECT_EQ(Time::timeScale(), 1);
  }
}

// A purchase that cannot be written to disk does not happen: coins and counts stay as they were.
TEST_F(LevelEndTest, APurchaseThatCannotBeSavedLeavesCoinsAndCountsAsTheyWere) {
  PrepareRecord([](DataSaveModule& record) {
    record.coin = 300;
    record.numItemBomb = 0;
  });
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.WaitUntilReady(600));
  const DataSaveModule before = *GameManager::dataSave;
  // A data folder under a plain file cannot hold a database: every save fails from now on.
  const std::string blocker = Paths::dataDir() + "/blocker";
  std::ofstream(blocker) << "not a folder";
  Paths::dataDir(blocker + "/data");

  ASSERT_TRUE(bot.Press("booster_bomb"));
  SceneObject* shop = world().Find("ShopPanel");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(bot.Press("BBuyBomb", shop));
  EXPECT_EQ(*GameManager::dataSave, before);
  EXPECT_TRUE(Logged("booster purchase not saved"));
  EXPECT_EQ(world().Find("booster_bomb")->GetComponent<Item>()->tNumValue->text(), "+");
}
}  // namespace

namespace {
// The timed mission has 999 shots: a win turns exactly eight of them into bonus balls.
TEST_F(LevelEndTest, WinningTheTimedMissionFiresEightBonusBalls) {
  ASSERT_TRUE(StartLevel(1, 1234));  // loads the level file
  ASSERT_TRUE(StartLevel(FirstLevelOf(LevelControl::kMissionTimeAttack), 1234));
  ASSERT_EQ(level().missionId, LevelControl::kMissionTimeAttack);
  ASSERT_TRUE(bot.Play(400).decided);
  ASSERT_EQ(level().endSequences().winSequenceStarts(), 1);
  ASSERT_TRUE(bot.PlayOutResult(kFramesForAResult));
  EXPECT_EQ(level().endSequences().bonusBallsFired(), LevelEndSequences::kTimedBonusBalls);
  EXPECT_EQ(level().numBall(), 0);
}

// Time running out with balls still on the board loses the timed mission (the offer of more comes
// first).
TEST_F(LevelEndTest, TheTimedMissionIsLostWhenTimeRunsOutWithBallsLeft) {
  ASSERT_TRUE(StartLevel(1, 1234));  // loads the level file
  ASSERT_TRUE(StartLevel(FirstLevelOf(LevelControl::kMissionTimeAttack), 1234));
  const int seconds = level().targetValue();
  ASSERT_GT(seconds, 0);
  for (int i = 0; i < (seconds + 5) * 10 && !level()._haveWinner; ++i) Step(1, 0.1f);
  EXPECT_TRUE(level()._haveWinner) << "decided once the time is up";
  EXPECT_EQ(level().endSequences().outOfBallsOffers(), 1) << "lost: more time is offered first";
  EXPECT_EQ(level().endSequences().winSequenceStarts(), 0);
}

struct CountCase {
  int count;
  const char* shown;
  int font;
};

// A count of 1 or more is shown as a number; none left invites to buy with a larger "+".
TEST_F(LevelEndTest, BoosterCountsShowANumberOrAPlus) {
  ASSERT_TRUE(StartLevel(1, 1234));
  Item& bomb = *world().Find("booster_bomb")->GetComponent<Item>();
  EXPECT_EQ(bomb.tNumValue->text(), "2") << "a new player's two bombs";
  for (const CountCase& c : {CountCase{12, "12", 32}, CountCase{1, "1", 32}, CountCase{0, "+", 46},
                             CountCase{-1, "+", 46}}) {
    bomb.num(c.count);
    EXPECT_EQ(bomb.tNumValue->text(), c.shown) << c.count;
    EXPECT_EQ(bomb.tNumValue->fontSize(), c.font) << c.count;
  }
}
}  // namespace

namespace {
// A booster pressed at any moment after a shot (the shot flying, the next ball sliding in) either
// sits in the ball the player shoots next, or nothing at all changed.
TEST_F(LevelEndTest, ABoosterPressedWhileTheNextBallComesInIsLoadedIntoItOrNotSpent) {
  for (const int framesAfterShot : {2, 8, 16, 22, 40}) {
    SCOPED_TRACE(framesAfterShot);
    PrepareRecord([](DataSaveModule& record) { record.numItemBomb = 2; });
    ASSERT_TRUE(StartLevel(1, 1234));
    ASSERT_TRUE(bot.WaitUntilReady(600));
    bot.Tap({0, GameplayControl::instance->minBoardYPos - 0.2f, 0});
    Step(framesAfterShot);
    ASSERT_TRUE(bot.Press("booster_bomb"));
    ASSERT_TRUE(bot.WaitUntilReady(600));
    const bool loaded = GameplayControl::instance->currentBulletBall->type() == BallSpriteType::b_n;
    EXPECT_EQ(GameManager::dataSave->numItemBomb, loaded ? 1 : 2) << "spent only when loaded";
    EXPECT_EQ(StoredRecord().numItemBomb, loaded ? 1 : 2);
  }
}

// The last shot's targets still fly when the shots run out: the one that meets the goal under the
// open offer wins the level, and the offer closes without taking a coin.
TEST_F(LevelEndTest, AGoalMetUnderTheOutOfShotsOfferWinsAndChargesNothing) {
  PrepareRecord([](DataSaveModule& record) { record.coin = 80; });
  ASSERT_TRUE(StartLevel(1, 1234));
  ASSERT_TRUE(bot.WaitUntilReady(600));
  level().targetValue(level().targetNeed - 1);
  level().Lose();
  ASSERT_TRUE(Shown(level().outOffBall));
  level().targetValue(level().targetValue() + 1);  // the last target lands
  EXPECT_FALSE(Shown(level().outOffBall)) << "the offer closes";
  EXPECT_EQ(level().endSequences().winSequenceStarts(), 1);
  ASSERT_TRUE(bot.PlayOutResult(kFramesForAResult));
  EXPECT_EQ(WinLosePopup::Instance->tTittle->text(), "LEVEL COMPLETED");
  EXPECT_EQ(StoredRecord().coin, 80 + WinLosePopup::kWinReward) << "nothing charged for the offer";
  EXPECT_EQ(StoredRecord().levelMax, 2);
}

// A won level that cannot be saved stays won for the run, says that saving is off, and goes to
// disk with the next save that works.
TEST_F(LevelEndTest, AWinThatCannotBeSavedIsKeptAndSavedWithTheNextSaveThatWorks) {
  ASSERT_TRUE(StartLevel(1, 1234));
  const std::string goodFolder = Paths::dataDir();
  const std::string blocker = goodFolder + "/blocker";
  std::ofstream(blocker) << "not a folder";
  Paths::dataDir(blocker + "/data");
  ASSERT_TRUE(bot.Play(level().numBall()).decided);
  ASSERT_TRUE(bot.PlayOutResult(kFramesForAResult));
  EXPECT_EQ(WinLosePopup::Instance->tTittle->text(), "LEVEL COMPLETED");
  EXPECT_TRUE(Shown(WinLosePopup::Instance->savingOff)) << "the popup says saving is off";
  EXPECT_EQ(GameManager::dataSave->levelMax, 2) << "the next level is open for this run";
  EXPECT_EQ(GameManager::dataSave->coin, WinLosePopup::kWinReward);
  EXPECT_EQ(GameManager::dataSave->stageDatas[1].star, level().star());

  Paths::dataDir(goodFolder);
  ASSERT_TRUE(GameManager::SaveData());
  const DataSaveModule stored = StoredRecord();
  EXPECT_EQ(stored.levelMax, 2);
  EXPECT_EQ(stored.coin, WinLosePopup::kWinReward);
}

TEST_F(LevelEndTest, TheResultBannerOffersTheRatePopupUntilThePlayerHasRated) {
  for (const bool rated : {false, true}) {
    SCOPED_TRACE(rated ? "rated" : "not rated yet");
    PrepareRecord([rated](DataSaveModule& record) {
      record.listPakagesInstalled.clear();
      if (rated) record.listPakagesInstalled.push_back(Device::applicationId());
    });
    ASSERT_TRUE(StartLevel(1, 1234));
    ASSERT_TRUE(bot.WaitUntilReady(600));
    level().Lose();
    ASSERT_TRUE(bot.Press("BClose", level().outOffBall.get()));
    const auto rateShown = [this] { return world().Find(RatePopup::kObjectName) != nullptr; };
    EXPECT_EQ(StepUntil(rateShown, 150), !rated);
    if (rated) continue;
    EXPECT_FALSE(Shown(level().winLosePopup)) << "the result waits for the rate popup";
    ASSERT_TRUE(bot.Press("BRate", world().Find(RatePopup::kObjectName)));
    EXPECT_FALSE(rateShown());
    EXPECT_TRUE(RatePopup::AlreadyRated());
    ASSERT_TRUE(StepUntil([this] { return Shown(level().winLosePopup); }, 150));
  }
}
}  // namespace

namespace {
TEST_F(LevelEndTest, TheOutOfShotsOfferSaysWhatItGives) {
  struct Case {
    int mission;
    const char* title;
    const char* gift;
  };
  for (const Case c : {Case{LevelControl::kMissionClearTop, "Out Of Ball", "+10 shots"},
                       Case{LevelControl::kMissionTimeAttack, "Out Of Time", "+20 seconds"}}) {
    SCOPED_TRACE(c.title);
    ASSERT_TRUE(StartLevel(1, 1234));  // loads the level file
    ASSERT_TRUE(StartLevel(FirstLevelOf(c.mission), 1234));
    level().Lose();
    ASSERT_TRUE(Shown(level().outOffBall));
    EXPECT_EQ(level().outOffBallTitle->text(), c.title);
    const Transform* gift = level().outOffBall->transform().Find("Panel")->Find("Gift");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->object().GetComponent<Text>()->text(), c.gift);
  }
}
}  // namespace
