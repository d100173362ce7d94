/*
 * Checks the save record against the game after a frame and names the game move that accounts for
 * a change, or returns a complaint when none does. AfterFrame reads the situation through Now,
 * passes the old and new record to Impossible and then to Explain, and last compares the stored
 * text with the record in memory. Impossible and Explain work on their arguments alone, while the
 * tallies of level starts, paid wins and owed rewards live in the object and carry over between
 * frames. AfterFrame has to run every frame: a skipped one can miss a reward card or fold two
 * moves into one difference that no single move explains.
 */
#include "bot/record_watch.h"

#include <array>
#include <utility>

#include "bot/covers.h"
#include "game_data/game_manager.h"
#include "game_data/save_record_json.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/store/key_value_store.h"
#include "play/level/booster_kinds.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_popup.h"
#include "services/ads/ad_manager_video.h"
#include "services/ads/ad_stand_in.h"

namespace {
// Both an answer of Explain and a marker: AfterFrame does not count it as a move and does not
// demand a save for it.
constexpr const char* kNoCountChanged = "no count changed";

// The counts a move may change, as one comparable row.
struct Counts {
  int coin, electric, bomb, colour, levelMax, endlessBest;
  bool operator==(const Counts&) const = default;
};

// Filled by position, so the order here must match the order of the fields in Counts.
Counts CountsOf(const DataSaveModule& r) {
  return {r.coin,         r.numItemElectric, r.numItemBomb,
          r.numItemColor, r.levelMax,        r.bestScoreEndlessMode};
}

// The counts and stages that differ, as "coin 100 -> 150, stage 3 stars 0 -> 2".
std::string Difference(const DataSaveModule& b, const DataSaveModule& a) {
  std::string text;
  const auto note = [&text](const std::string& what, int from, int to) {
    if (from != to)
      text += (text.empty() ? "" : ", ") + what + " " + std::to_string(from) + " -> " +
              std::to_string(to);
  };
  const Counts before = CountsOf(b);
  const Counts after = CountsOf(a);
  note("coin", before.coin, after.coin);
  note("electric boosters", before.electric, after.electric);
  note("bomb boosters", before.bomb, after.bomb);
  note("colour boosters", before.colour, after.colour);
  note("levelMax", before.levelMax, after.levelMax);
  note("endless best", before.endlessBest, after.endlessBest);
  // Only stages present in both records are compared, so a list that grew or shrank adds nothing
  // to the text.
  for (size_t i = 0; i < a.stageDatas.size() && i < b.stageDatas.size(); ++i) {
    note("level " + std::to_string(i) + " stars", b.stageDatas[i].star, a.stageDatas[i].star);
    note("level " + std::to_string(i) + " best", b.stageDatas[i].bestScore,
         a.stageDatas[i].bestScore);
  }
  return text;
}

// Compares stars and best scores only. `level` is the one index left out; -1 matches no index, so
// then every stage is compared.
bool StagesEqualBut(const DataSaveModule& a, const DataSaveModule& b, int level) {
  if (a.stageDatas.size() != b.stageDatas.size()) return false;
  for (size_t i = 0; i < a.stageDatas.size(); ++i) {
    if (static_cast<int>(i) == level) continue;
    if (a.stageDatas[i].star != b.stageDatas[i].star ||
        a.stageDatas[i].bestScore != b.stageDatas[i].bestScore) {
      return false;
    }
  }
  return true;
}

// `before` with one booster changed by `delta` and the coins by `coins`.
Counts WithBooster(Counts counts, const BoosterKind& kind, int delta, int coins) {
  // The member pointer in `kind.count` tells which booster is meant, so one kind changes one
  // count.
  if (kind.count == &DataSaveModule::numItemElectric) counts.electric += delta;
  if (kind.count == &DataSaveModule::numItemBomb) counts.bomb += delta;
  if (kind.count == &DataSaveModule::numItemColor) counts.colour += delta;
  counts.coin += coins;
  return counts;
}

// A move must match in full: with 100 coins and a price of 30, a purchase is explained only by 70
// coins, one more of that booster and nothing else changed.
std::optional<std::string> BoosterMove(const Counts& before, const Counts& after,
                                       const RecordWatch::Moment& m) {
  for (const BoosterKind& kind : kBoosterKinds) {
    if (m.shopOpen && after == WithBooster(before, kind, 1, -kind.price)) return "booster bought";
    if (m.inPlay && after == WithBooster(before, kind, -1, 0)) return "booster used";
  }
  return std::nullopt;
}

// The played level's stars and best score may change freely here; a drop in them is caught by
// Impossible, which AfterFrame runs first.
std::optional<std::string> WinMove(const DataSaveModule& b, const DataSaveModule& a,
                                   const RecordWatch::Moment& m) {
  if (!m.won || m.endless) return std::nullopt;
  Counts expected = CountsOf(b);
  expected.coin += WinLosePopup::kWinReward;
  // Only winning the highest level opens the next: with levelMax 7, winning level 7 expects 8,
  // while winning level 3 again expects 7.
  if (b.levelMax == m.level) ++expected.levelMax;
  if (CountsOf(a) != expected || !StagesEqualBut(b, a, m.level)) return std::nullopt;
  return "level won";
}
}  // namespace

std::optional<std::string> RecordWatch::Explain(const DataSaveModule& b, const DataSaveModule& a,
                                                const Moment& m) {
  const Counts before = CountsOf(b);
  const Counts after = CountsOf(a);
  const bool stagesSame = StagesEqualBut(b, a, -1);
  if (before == after && stagesSame) return kNoCountChanged;
  // The win comes before the stage check because it is the only move allowed to change a stage;
  // after that check, any stage difference means no explanation.
  if (auto win = WinMove(b, a, m)) return win;
  if (!stagesSame) return std::nullopt;
  if (auto booster = BoosterMove(before, after, m)) return booster;
  Counts paid = before;
  paid.coin -= LevelControl::kExtraShotsPrice;
  if (m.offerOpen && after == paid) return "extra shots bought";
  Counts rewarded = before;
  rewarded.coin += AdManagervideo::kRewardCoins;
  if (m.rewardsOwed > 0 && after == rewarded) return "video reward";
  // Taking over the new endless best makes the comparison test that all other counts stayed put;
  // the rise itself is tested separately.
  Counts best = before;
  best.endlessBest = after.endlessBest;
  if (m.inPlay && m.endless && after == best && after.endlessBest > before.endlessBest)
    return "endless best";
  return std::nullopt;
}

std::optional<std::string> RecordWatch::Impossible(const DataSaveModule& b,
                                                   const DataSaveModule& a) {
  const Counts now = CountsOf(a);
  for (int value : {now.coin, now.electric, now.bomb, now.colour, now.levelMax, now.endlessBest}) {
    if (value < 0) return "a count went negative: " + Difference(b, a);
  }
  if (a.levelMax < b.levelMax) return "levelMax went down from " + std::to_string(b.levelMax);
  // A stage without a counterpart in the other record has nothing to be compared with and is
  // passed over.
  for (size_t i = 0; i < a.stageDatas.size() && i < b.stageDatas.size(); ++i) {
    if (a.stageDatas[i].star < b.stageDatas[i].star)
      return "the stars of level " + std::to_string(i) + " went down";
    if (a.stageDatas[i].bestScore < b.stageDatas[i].bestScore) {
      return "the best score of level " + std::to_string(i) + " went down";
    }
  }
  return std::nullopt;
}

// Reading the moment also updates the tallies, so this belongs to AfterFrame, once per frame.
RecordWatch::Moment RecordWatch::Now() {
  // A level starts with a new level controller (a replay loads the play scene again).
  if (LevelControl::instance && !lastLevel_) {
    lastLevel_ = LevelControl::instance;
    ++levelStarts_;
  }
  const SceneObject* ads = World::current().FindKept(AdStandIn::kObjectName);
  const AdStandIn* standIn = ads ? ads->GetComponent<AdStandIn>() : nullptr;
  const bool rewardCard =
      standIn && standIn->cardOpen() && standIn->cardKind() == AdStandIn::Card::kRewardedVideo;
  // Counts the card when it appears, not while it stays: a card open for 100 frames adds one owed
  // reward.
  if (rewardCard && !rewardCardShown_) ++rewardsOwed_;
  rewardCardShown_ = rewardCard;
  Moment m;
  m.level = GameManager::curretnLevel;
  m.endless = GameManager::gameMode == GameModeType::ENDLESS;
  // A win is open for payment once per level start: after a win paid at start 3, `won` stays false
  // until levelStarts_ reaches 4, even if the popup is still up.
  m.won = WinLosePopup::Instance && WinLosePopup::Instance->isSetWinLose &&
          WinLosePopup::Instance->isWiner() && winPaidAt_ != levelStarts_;
  m.inPlay = LevelControl::instance != nullptr;
  for (const covers::Cover& cover : covers::Shown()) {
    m.shopOpen = m.shopOpen || cover.name == "ShopPanel";
    m.offerOpen = m.offerOpen || cover.name == "OutOffBall";
  }
  m.rewardsOwed = rewardsOwed_;
  m.levelStarts = levelStarts_;
  return m;
}

std::optional<std::string> RecordWatch::AfterFrame() {
  // Runs before the early returns, so level starts and reward cards are noticed in frames where
  // the record does not change.
  const Moment moment = Now();
  if (!GameManager::dataSave) return std::nullopt;
  const DataSaveModule& record = *GameManager::dataSave;
  // The first record seen becomes the baseline and is not judged.
  if (!last_) last_ = record;
  if (record == *last_) return std::nullopt;
  // The baseline moves on before any verdict, so a bad change is reported once and not again in
  // each later frame.
  const DataSaveModule before = *std::exchange(last_, record);
  if (auto impossible = Impossible(before, record)) return impossible;
  const std::optional<std::string> move = Explain(before, record, moment);
  if (!move) return "the record changed by no game move: " + Difference(before, record);
  // Explain's texts serve as codes here, so rewording one there without changing it here would
  // stop the win or reward from being settled.
  if (*move == "level won") {
    winPaidAt_ = levelStarts_;
    ++wins_;
  }
  // Cannot fall below zero, since Explain gives this answer only while a reward is owed.
  if (*move == "video reward") --rewardsOwed_;
  if (*move != kNoCountChanged) ++moves_;
  // A move is saved at once; any other save stores the record as it is in memory.
  const std::string stored = KeyValueStore::instance().GetString(GameManager::kSaveKey);
  // True when the stored text differs from the one seen at the previous check; the exchange
  // remembers the new text either way.
  const bool saved = stored != std::exchange(lastStored_, stored);
  // A change that touched no count may wait in memory unsaved, so it is compared only if the store
  // was written.
  if ((saved || *move != kNoCountChanged) && stored != WriteSaveRecord(record)) {
    return "the stored record differs from the record in memory after " + *move;
  }
  return std::nullopt;
}
