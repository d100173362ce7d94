// The monkey's record watch tells game moves from changes no move explains: each move by the
// amount the game pays or charges, in the moment it can happen, and nothing else.
#include "bot/record_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "play/level/booster_kinds.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_popup.h"
#include "services/ads/ad_manager_video.h"

namespace {
using Moment = RecordWatch::Moment;

// The record both tests start from. Level 3 is the highest opened, so a win there may raise
// levelMax to 4, while a win of level 1 has nothing new to open.
DataSaveModule Record() {
  DataSaveModule record = DataSaveModule::Fresh(100);
  record.coin = 500;
  record.levelMax = 3;
  return record;
}

// One change and the moment it is said to happen in. The text in move is compared for equality
// with what Explain returns, so rewording a move there means rewording it here.
struct Case {
  const char* name;
  std::function<void(DataSaveModule&)> change;
  Moment moment;
  std::optional<std::string> move;  // nothing: no move explains it
};

// Differs from InPlay by the open shop alone, so the same purchase tried in both moments shows
// that the shop flag decides.
Moment InShop() {
  Moment m;
  m.inPlay = m.shopOpen = true;
  m.level = 3;
  return m;
}
Moment InPlay() {
  Moment m;
  m.inPlay = true;
  m.level = 3;
  return m;
}
// The level replaces the 3 set by InPlay. It names the stage whose stars and best score the win
// may change.
Moment Won(int level) {
  Moment m = InPlay();
  m.won = true;
  m.level = level;
  return m;
}
Moment OfferOpen() {
  Moment m = InPlay();
  m.offerOpen = true;
  return m;
}
// Starts from an empty moment, out of play, so the owed reward is the one thing that can explain
// the coins.
Moment RewardOwed() {
  Moment m;
  m.rewardsOwed = 1;
  return m;
}
Moment Endless() {
  Moment m = InPlay();
  m.endless = true;
  return m;
}

// The purchase cases pair this entry's price with numItemBomb, so index 1 must stay the bomb's
// place in the table.
const BoosterKind& Bomb() {
  return kBoosterKinds[1];
}
constexpr int kWin = WinLosePopup::kWinReward;

// Most moves come with near misses: the same change in a moment that lacks its flag, or the right
// moment with a wrong amount. A rule that is too loose shows up as a move named where nullopt is
// expected.
TEST(RecordWatchTest, EachMoveExplainsItsOwnChangeAndNoOther) {
  const Case cases[] = {
      {"nothing counted", [](DataSaveModule& r) { r.lastLevel = 2; }, Moment{}, "no count changed"},
      {"purchase",
       [](DataSaveModule& r) {
         r.numItemBomb += 1;
         r.coin -= Bomb().price;
       },
       InShop(), "booster bought"},
      {"purchase without its coins", [](DataSaveModule& r) { r.numItemBomb += 1; }, InShop(),
       std::nullopt},
      {"purchase at the wrong price",
       [](DataSaveModule& r) {
         r.numItemBomb += 1;
         // One coin short of the price: the charge has to match exactly, not just go down.
         r.coin -= Bomb().price - 1;
       },
       InShop(), std::nullopt},
      {"purchase with the shop shut",
       [](DataSaveModule& r) {
         r.numItemBomb += 1;
         r.coin -= Bomb().price;
       },
       InPlay(), std::nullopt},
      {"booster used", [](DataSaveModule& r) { r.numItemColor -= 1; }, InPlay(), "booster used"},
      {"booster used off play", [](DataSaveModule& r) { r.numItemColor -= 1; }, Moment{},
       std::nullopt},
      {"win at the top level",
       [](DataSaveModule& r) {
         r.coin += kWin;
         // levelMax goes from 3 to 4, one past the level won, and the stars and score below sit at
         // index 3, the won level itself.
         r.levelMax = 4;
         r.stageDatas[3].star = 2;
         r.stageDatas[3].bestScore = 900;
       },
       Won(3), "level won"},
      {"win of an earlier level",
       [](DataSaveModule& r) {
         // Level 1 lies below levelMax, so the win pays its reward and may better its stars while
         // levelMax stays at 3.
         r.coin += kWin;
         r.stageDatas[1].star = 3;
       },
       Won(1), "level won"},
      {"win that pays twice",
       [](DataSaveModule& r) {
         r.coin += 2 * kWin;
         r.levelMax = 4;
       },
       Won(3), std::nullopt},
      {"win that opens two levels",
       [](DataSaveModule& r) {
         r.coin += kWin;
         // From 3 to 5, where a win of level 3 accounts for 4 at the most.
         r.levelMax = 5;
       },
       Won(3), std::nullopt},
      {"win that marks another level",
       [](DataSaveModule& r) {
         r.coin += kWin;
         r.levelMax = 4;
         // The moment says level 3 was won, so stars appearing on stage 7 spoil an otherwise
         // correct win.
         r.stageDatas[7].star = 1;
       },
       Won(3), std::nullopt},
      {"win without a won result",
       [](DataSaveModule& r) {
         r.coin += kWin;
         r.levelMax = 4;
       },
       InPlay(), std::nullopt},
      {"extra shots", [](DataSaveModule& r) { r.coin -= LevelControl::kExtraShotsPrice; },
       OfferOpen(), "extra shots bought"},
      {"coins taken without the offer",
       [](DataSaveModule& r) { r.coin -= LevelControl::kExtraShotsPrice; }, InPlay(), std::nullopt},
      {"video reward", [](DataSaveModule& r) { r.coin += AdManagervideo::kRewardCoins; },
       RewardOwed(), "video reward"},
      {"coins from nowhere", [](DataSaveModule& r) { r.coin += AdManagervideo::kRewardCoins; },
       Moment{}, std::nullopt},
      {"endless best", [](DataSaveModule& r) { r.bestScoreEndlessMode = 4000; }, Endless(),
       "endless best"},
      {"endless best in classic", [](DataSaveModule& r) { r.bestScoreEndlessMode = 4000; },
       InPlay(), std::nullopt},
  };
  for (const Case& c : cases) {
    const DataSaveModule before = Record();
    // The change works on a copy, so both records differ in nothing but what the case did, and no
    // case sees another's changes.
    DataSaveModule after = before;
    c.change(after);
    EXPECT_EQ(RecordWatch::Explain(before, after, c.moment), c.move) << c.name;
  }
}

// Impossible is given no moment: these changes are refused whatever the game is doing.
TEST(RecordWatchTest, NegativeCountsAndLostProgressAreNeverAllowed) {
  const std::pair<const char*, std::function<void(DataSaveModule&)>> cases[] = {
      {"negative coins", [](DataSaveModule& r) { r.coin = -1; }},
      {"negative boosters", [](DataSaveModule& r) { r.numItemElectric = -1; }},
      {"levelMax down", [](DataSaveModule& r) { r.levelMax = 2; }},
      {"stars down", [](DataSaveModule& r) { r.stageDatas[2].star = 0; }},
      {"best score down", [](DataSaveModule& r) { r.stageDatas[2].bestScore = 10; }},
  };
  DataSaveModule before = Record();
  // Best score 500 and two stars, so that the cases below have something to lose: the stars fall
  // from 2 to 0 and the score from 500 to 10.
  before.stageDatas[2] = {500, 2};
  for (const auto& [name, change] : cases) {
    DataSaveModule after = before;
    change(after);
    EXPECT_TRUE(RecordWatch::Impossible(before, after).has_value()) << name;
  }
  // The opposite direction as a control: going from 2 stars to 3 must pass, or a check that
  // refused every change would pass the cases above.
  DataSaveModule better = before;
  better.stageDatas[2].star = 3;
  EXPECT_FALSE(RecordWatch::Impossible(before, better).has_value());
}
}  // namespace
