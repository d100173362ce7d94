/*
 * Drives the ad wrappers against two scripted SDKs that record the calls made to them and send
 * events only when a test fires them. A test puts a wrapper on a scene object, calls it directly
 * or through ad_calls, then checks the counters of the SDK, the log lines and the coins of the
 * save record. Results travel the other way: a fired event reaches the wrapper, which may pay, log
 * or queue another load. Those reloads run on a later frame, so tests step the engine between an
 * event and the count it should change. The save record and the reachability state are shared, and
 * each test starts from a fresh record while online.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_data/game_manager.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/net/net_reachability.h"
#include "platform/store/key_value_store.h"
#include "services/ads/ad_calls.h"
#include "services/ads/ad_manager_int.h"
#include "services/ads/ad_manager_video.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/ads_banner.h"
#include "services/ads/ads_full.h"
#include "support/engine_fixture.h"
#include "support/scripted_ad_sdk.h"
#include "support/services_fixtures.h"

namespace {
// Installs fresh scripted SDKs for each test and keeps raw pointers to them. Ownership moves into
// ad_sdks, so first and second must not be used after TearDown installs null.
class AdTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services_test::StartWithFreshRecord();
    NetReachability::Connected();
    auto firstSdk = std::make_unique<ScriptedFirstSdk>();
    auto secondSdk = std::make_unique<ScriptedSecondSdk>();
    first = firstSdk.get();
    second = secondSdk.get();
    ad_sdks::Install(std::move(firstSdk), std::move(secondSdk));
  }
  void TearDown() override {
    EngineTest::TearDown();  // the wrappers and their ads go first, then the SDKs
    ad_sdks::Install(nullptr, nullptr);
    NetReachability::Connected();
    services_test::EndRecord();
  }

  // The one step also lets the wrapper make its first load or first poll, so the tests count from
  // 1 and not from 0 after this call.
  template <class T>
  T& Make(const char* name = "ads") {
    T& wrapper = SceneObject::Create(name).AddComponent<T>();
    Step();  // Start
    return wrapper;
  }
  // The coins of the save record as stored, read back by a fresh run.
  int StoredCoins() {
    // Closing the store and resetting the manager drops what is held in memory, so the coin count
    // returned can only come from what was really saved. It replaces dataSave, so check the value
    // in memory before calling this.
    KeyValueStore::Close();
    GameManager::Reset();
    GameManager::LoadSavedData();
    return GameManager::dataSave->coin;
  }
  static void GoOffline() { NetReachability::ConnectionFailed(); }

  ScriptedFirstSdk* first = nullptr;
  ScriptedSecondSdk* second = nullptr;
};

// ---- AdManagerInt ----

TEST_F(AdTest, InterstitialIsRequestedBeforeTheFirstFrameShownWhenLoadedAndReplacedAfterClose) {
  // The load stays open until the test fires its event, which gives time to try a show before the
  // ad is there.
  first->interstitialAnswer = LoadAnswer::kLater;
  auto& ads = Make<AdManagerInt>();
  EXPECT_EQ(first->initialisedWith, (std::vector<std::string>{ads.appId}));
  EXPECT_EQ(first->adUnits, (std::vector<std::string>{ads.fullId}));
  EXPECT_FALSE(ads.ShowAd()) << "not loaded yet";
  ad_calls::ShowInterstitial();
  EXPECT_TRUE(Logged("ads: no interstitial available"));
  EXPECT_EQ(first->interstitialShows, 0);
  first->current->FireLoaded();
  EXPECT_TRUE(Logged("interstitial loaded"));
  ad_calls::ShowInterstitial();
  EXPECT_EQ(first->interstitialShows, 1);
  first->current->FireClosed();
  // The close only queues the next request; it is made during this step.
  Step();
  EXPECT_EQ(first->interstitialLoads, 2) << "the next one is requested after a close";
}

TEST_F(AdTest, NoFillRetriesEveryFrameWithoutRecursingAndNothingWaitsForIt) {
  first->interstitialAnswer = LoadAnswer::kNoFill;
  Make<AdManagerInt>();
  EXPECT_EQ(first->interstitialLoads, 1);
  EXPECT_TRUE(Logged("interstitial failed to load: No fill"));
  // Each failure queues one retry for the next frame, so three steps add three loads to the first
  // one: 1 + 3 = 4.
  Step(3);
  EXPECT_EQ(first->interstitialLoads, 4);
  ad_calls::ShowInterstitial();  // returns at once, shows nothing
  EXPECT_EQ(first->interstitialShows, 0);
  GoOffline();
  Step(3);
  // The failure of the fourth load had queued a retry before the connection went. It runs as the
  // fifth load, and its own failure queues nothing more while offline.
  EXPECT_EQ(first->interstitialLoads, 5) << "offline: the retry already queued runs, then no more";
}

TEST_F(AdTest, OfflineAtLaunchNoInterstitialIsRequestedOrShownForTheWholeRun) {
  GoOffline();
  auto& ads = Make<AdManagerInt>();
  // The connection returns only after the wrapper has started. Ten more frames online still bring
  // no request, because the decision was made at start.
  NetReachability::Connected();
  Step(10);
  ads.ShowAd();
  EXPECT_EQ(first->interstitialLoads, 0);
  EXPECT_EQ(first->interstitialShows, 0);
  EXPECT_EQ(ads.interstitialAd(), nullptr);
}

TEST_F(AdTest, ALoadedInterstitialIsNotShownWhileOffline) {
  Make<AdManagerInt>();
  GoOffline();
  ad_calls::ShowInterstitial();
  EXPECT_EQ(first->interstitialShows, 0);
}

TEST_F(AdTest, ASecondCopyOfAPersistentWrapperRemovesItselfAndTheFirstStaysInUse) {
  SceneRegistry::Register("ads_scene", [] {
    SceneObject& ads = SceneObject::Create("ads");
    ads.AddComponent<AdManagerInt>();
    ads.AddComponent<AdsFull>();
  });
  ASSERT_TRUE(world().LoadSceneNow("ads_scene"));
  Step();
  AdManagerInt* firstInt = AdManagerInt::Instance();
  AdsFull* firstFull = AdsFull::Instance();
  ASSERT_TRUE(firstInt && firstFull);
  ASSERT_TRUE(world().LoadSceneNow("ads_scene"));
  // The copy needs frames to remove itself, so the instances and the object count are read only
  // after these steps.
  Step(2);
  EXPECT_EQ(AdManagerInt::Instance(), firstInt);
  EXPECT_EQ(AdsFull::Instance(), firstFull);
  int objects = 0;
  // The comparison adds 1 for each object named "ads", so a leftover copy would make the total 2.
  for (const auto& object : world().objects()) objects += object->name() == "ads";
  EXPECT_EQ(objects, 1);
  EXPECT_EQ(first->initialisedWith.size(), 1u) << "the copy never started";
  SceneRegistry::Clear();
}

// ---- AdManagervideo ----

struct RewardCase {
  // One sequence of video events and the coins it should add to the starting 7.
  const char* name;
  std::function<void(ScriptedVideo&, AdManagervideo&)> play;
  int coins;
};

TEST_F(AdTest, TheRewardedVideoPays50CoinsOncePerCompletedViewAndSavesAtOnce) {
  const std::vector<RewardCase> cases = {
      {"watched to the end",
       [](ScriptedVideo& v, AdManagervideo& ads) {
         ads.ShowRewardAdd2();
         v.FireRewarded();
         v.FireClosed();
       },
       50},
      {"reward reported twice",
       [](ScriptedVideo& v, AdManagervideo& ads) {
         ads.ShowRewardAdd2();
         v.FireRewarded();
         v.FireRewarded();
         v.FireClosed();
       },
       50},
      {"reward reported after the close",
       [](ScriptedVideo& v, AdManagervideo& ads) {
         ads.ShowRewardAdd2();
         // The payment must not depend on the order of the two events: a reward that arrives after
         // the close still counts for the show before it.
         v.FireClosed();
         v.FireRewarded();
       },
       50},
      {"closed early",
       [](ScriptedVideo& v, AdManagervideo& ads) {
         ads.ShowRewardAdd2();
         v.FireClosed();
       },
       0},
      {"a reward no show asked for", [](ScriptedVideo& v, AdManagervideo&) { v.FireRewarded(); },
       0},
      {"the show that pays nothing",
       [](ScriptedVideo& v, AdManagervideo& ads) {
         ads.ShowRewardAdd();
         v.FireRewarded();
         v.FireClosed();
       },
       0},
      {"two completed views",
       [](ScriptedVideo& v, AdManagervideo& ads) {
         ads.ShowRewardAdd2();
         v.FireRewarded();
         v.FireClosed();
         // No frame passes inside a case, so the queued reload cannot run; the loaded event is
         // fired by hand to allow the second show. Its doubled reward still pays once, giving 7 +
         // 50 + 50 = 107.
         v.FireLoaded();
         ads.ShowRewardAdd2();
         v.FireRewarded();
         v.FireRewarded();
       },
       100},
      {"no video loaded",
       [](ScriptedVideo& v, AdManagervideo& ads) {
         v.loaded = false;
         ads.ShowRewardAdd2();
         v.FireRewarded();
       },
       0},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from 7 saved coins, since the case before it left its own total in the
    // record.
    GameManager::dataSave->coin = 7;
    GameManager::SaveData();
    auto& ads = Make<AdManagervideo>();
    ASSERT_TRUE(first->video.loaded);
    c.play(first->video, ads);
    EXPECT_EQ(GameManager::dataSave->coin, 7 + c.coins);
    EXPECT_EQ(StoredCoins(), 7 + c.coins) << "saved at once";
    // The scripted video is shared by all cases, so the old wrapper has to be gone before the next
    // case adds its own.
    world().Destroy(ads.object());
    Step();
  }
}

TEST_F(AdTest, ARewardThatCannotBeSavedIsNotPaid) {
  GameManager::dataSave->coin = 7;
  GameManager::SaveData();
  auto& ads = Make<AdManagervideo>();
  services_test::BreakSaving();
  ads.ShowRewardAdd2();
  first->video.FireRewarded();
  // The coins in memory stay at 7 too, so the game never shows a payment that the record does not
  // hold.
  EXPECT_EQ(GameManager::dataSave->coin, 7);
  EXPECT_TRUE(Logged("rewarded video not saved"));
  EXPECT_FALSE(Logged("rewarded video: +50 coins"));
}

TEST_F(AdTest, TheRewardFlagFollowsTheVideosEvents) {
  auto& ads = Make<AdManagervideo>();
  ad_calls::ShowRewardedVideo();
  EXPECT_FALSE(ads.reward);
  first->video.FireRewarded();
  EXPECT_TRUE(ads.reward);
  first->video.FireClosed();
  EXPECT_FALSE(ads.reward);
}

TEST_F(AdTest, TheRewardedVideoReloadsAfterACloseOrAFailureOnlyWhileOnline) {
  first->video.answer = LoadAnswer::kNoFill;
  auto& ads = Make<AdManagervideo>();
  EXPECT_EQ(first->video.adUnits.front(), ads.rewardId);
  Step(2);
  // One load at start and one retry in each of the two steps, all without fill.
  EXPECT_EQ(first->video.loads, 3);
  first->video.answer = LoadAnswer::kFill;
  Step();
  ASSERT_TRUE(first->video.loaded);
  // Counted after the load that filled, so the checks below measure only the reloads caused by
  // closes.
  const int loads = first->video.loads;
  ads.ShowRewardAdd2();
  first->video.FireClosed();
  Step();
  EXPECT_EQ(first->video.loads, loads + 1);
  GoOffline();
  first->video.FireClosed();
  Step(3);
  EXPECT_EQ(first->video.loads, loads + 1);
}

TEST_F(AdTest, EventsOfAVideoWhoseSceneIsGoneAreIgnored) {
  auto& ads = Make<AdManagervideo>();
  // This show is still waiting for its reward when the wrapper is destroyed; with the wrapper
  // alive, the events below would pay 50 coins.
  ads.ShowRewardAdd2();
  world().Destroy(ads.object());
  Step();
  first->video.FireRewarded();
  first->video.FireClosed();
  Step();
  EXPECT_EQ(GameManager::dataSave->coin, 0);
}

// ---- AdsFull ----

TEST_F(AdTest, TheSecondSdksVideoPlacementsOnlyLogTheirResults) {
  auto& ads = Make<AdsFull>();
  EXPECT_EQ(second->initialisedWith, (std::vector<std::string>{ads.gameId + " test"}));
  const int coins = GameManager::dataSave->coin;
  const std::vector<std::pair<ShowResult, const char*>> results = {
      {ShowResult::Failed, "Video failed to show"},
      {ShowResult::Skipped, "Video was skipped - Do NOT reward the player"},
      {ShowResult::Finished, "Video completed - Offer a reward to the player"},
  };
  for (const auto& [result, line] : results) {
    ad_calls::ShowResultVideo();
    ad_calls::ShowResultInterstitial();
    // One result is fired after both placements were shown. Three rounds of two shows make the six
    // entries checked below, with the rewarded placement first in each round.
    second->FireResult(result);
    EXPECT_TRUE(Logged(line));
  }
  EXPECT_EQ(second->shown.size(), 6u);
  EXPECT_EQ(second->shown[0], "rewardedVideo");
  EXPECT_EQ(second->shown[1], "video");
  EXPECT_EQ(GameManager::dataSave->coin, coins);
}

// ---- AdsBanner ----

TEST_F(AdTest, TheBannerPollsEveryHalfSecondOfGameTimeUntilReadyThenShowsAtTheBottom) {
  auto& banner = Make<AdsBanner>();
  EXPECT_EQ(second->bannerPosition, BannerPosition::BottomCenter);
  EXPECT_EQ(second->readyAsked.size(), 1u);
  // The first poll came with the start, and 30 frames of 1/60 s bring the second.
  Step(30);  // 0.5 s
  EXPECT_EQ(second->readyAsked.size(), 2u);
  Time::timeScale(0);
  Step(120);
  EXPECT_EQ(second->readyAsked.size(), 2u) << "no polling while the game is paused";
  Time::timeScale(1);
  second->ready = true;
  // One frame more than the half second, so the poll that finds the banner ready falls within
  // these steps.
  Step(31);
  EXPECT_EQ(second->readyAsked.back(), "banner");
  EXPECT_EQ(second->bannersShown, (std::vector<std::string>{banner.placementId}));
  Step(60);
  EXPECT_EQ(second->bannersShown.size(), 1u) << "the routine ended";
  EXPECT_EQ(second->bannerHides, 0);
  // While this flag is false the wrapper hides the banner on every frame, hence three hides in
  // three steps. The direct call below adds the fourth.
  banner.ADShow = false;
  Step(3);
  EXPECT_EQ(second->bannerHides, 3);
  ad_calls::HideBanner();
  EXPECT_EQ(second->bannerHides, 4);
}

// No wrapper is created here, so the calls find no instance to use and must neither crash nor
// reach an SDK.
TEST_F(AdTest, WithNoWrappersEveryAdCallReturnsAtOnce) {
  ad_calls::ShowInterstitial();
  ad_calls::ShowResultVideo();
  ad_calls::ShowResultInterstitial();
  ad_calls::ShowRewardedVideo();
  EXPECT_TRUE(Logged("ads: no interstitial available"));
  EXPECT_TRUE(Logged("ads: no rewarded video available"));
  EXPECT_EQ(first->interstitialShows + first->video.shows, 0);
  EXPECT_TRUE(second->shown.empty());
}
}  // namespace
