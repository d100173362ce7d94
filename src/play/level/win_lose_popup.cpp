/*
 * Turns a result into saved progress, labels and animations, and then into the next scene. isWiner
 * fills the popup as won or lost and reports the run, reading score and stars from
 * LevelControl::instance and coins from the save record. A win changes the record before the score
 * labels are set, and the stars and the coin count then run as two independent routines. The
 * buttons go through Leave, which lets one press through and unfreezes time.
 */
#include "play/level/win_lose_popup.h"

#include <string>

#include "audio/sound_manager.h"
#include "game_data/game_manager.h"
#include "game_data/record_change.h"
#include "game_data/texts.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/run_summary.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "play/level/level_control.h"
#include "screens/scene_change.h"
#include "services/ads/ad_calls.h"

namespace {
// Indexed by star slot, so it needs as many sounds as `stars` has entries.
constexpr AudioClipType kStarSounds[3] = {
    AudioClipType::AC_STAR_GIVE_1, AudioClipType::AC_STAR_GIVE_2, AudioClipType::AC_STAR_GIVE_3};
constexpr Vec3 kPopInFrom{20, 20, 1};
constexpr Vec3 kSettleFrom{0.3f, 0.3f, 1};
constexpr Vec3 kOne{1, 1, 1};
// Speeds are progress per second of fixed step time. With a step of 0.02 s, settling adds 0.06 a
// frame and ends on the 17th frame, at 1.02.
constexpr float kPopInSpeed = 5;
constexpr float kSettleSpeed = 3;

void SetLabel(const Handle<Text>& label, const std::string& value) {
  if (label) label->text(value);
}

bool Endless() {
  return GameManager::gameMode == GameModeType::ENDLESS;
}

void PlaySound(AudioClipType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}
}  // namespace

void WinLosePopup::Awake() {
  Instance = this;
  Time::timeScale(0);
}

void WinLosePopup::Update() {
  if (!leaving_ && Time::timeScale() > 0) Time::timeScale(0);
}

void WinLosePopup::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WinLosePopup::isWiner(bool value) {
  _isWiner = value;
  // A later call still changes the stored result, which GotoNextLevel reads, but it cannot pay the
  // reward or start the routines again.
  if (isSetWinLose) return;
  isSetWinLose = true;
  if (value) {
    FillAsWon();
  } else {
    FillAsLost();
  }
  // Comes after the fill, so that the reported coins include a win's reward.
  ReportResult();
}

// ---- Filling -------------------------------------------------------------------------------

void WinLosePopup::StoreWin() {
  // FillAsWon calls this only when a level is up, so the instance is used unchecked.
  LevelControl& level = *LevelControl::instance;
  const int number = GameManager::curretnLevel;
  const int score = level.score();
  const int earned = level.star();
  const bool saved =
      KeepRecordChange("result of level " + std::to_string(number), [&](DataSaveModule& record) {
        if (StageData* stage = record.FindStage(number)) {
          // Neither value can fall: with 900 points and 3 stars stored, a win with 1200 points and
          // 2 stars leaves 1200 and 3.
          stage->bestScore = std::max(stage->bestScore, score);
          stage->star = std::max(stage->star, earned);
        }
        // Only a win on the highest open level opens another: with levelMax at 7, winning level 7
        // makes it 8, while winning level 3 again leaves 7.
        if (number == record.levelMax) {
          record.levelMax =
              DataSaveModule::SaturatedSum(record.levelMax, 1, DataSaveModule::kMaxLevel);
        }
        record.AddCoins(kWinReward);
      });
  // The level holds its own copy of the best score, and FillAsWon prints that copy next.
  if (GameManager::dataSave && level.bestScore < score) level.bestScore = score;
  ShowSavingOff(!saved);
}

void WinLosePopup::ShowSavingOff(bool off) {
  if (savingOff) savingOff->SetActive(off);
}

void WinLosePopup::FillAsWon() {
  if (SoundManager::instance)
    SoundManager::instance->PlaySoundVolume(AudioClipType::AC_WIN, kWinVolume);
  SetLabel(tBPlayText, texts::Get("result.continue"));
  SetLabel(tTittle, texts::Get("result.won"));
  if (lightEffect) lightEffect->SetActive(true);
  LevelControl* level = LevelControl::instance;
  // Taken before StoreWin adds the reward, as the count-up starts from the old balance: 120 climbs
  // to 170.
  coin = GameManager::coins();
  if (level) StoreWin();
  SetLabel(tScore, std::to_string(level ? level->score() : 0));
  SetLabel(tBest, std::to_string(level ? level->bestScore : 0));
  SetLabel(tCoin, std::to_string(coin));
  StartRoutine(StarShow(level ? level->star() : 0));
  StartRoutine(CountCoinsUp());
}

void WinLosePopup::FillAsLost() {
  PlaySound(AudioClipType::AC_LOSE);
  LevelControl* level = LevelControl::instance;
  const int score = level ? level->score() : 0;
  // The best before this run: endless mode has a single one in the record, other modes use the
  // level's, and 0 stands in when neither can be read.
  const int best = !GameManager::dataSave ? 0
                   : Endless()            ? GameManager::dataSave->bestScoreEndlessMode
                   : level                ? level->bestScore
                                          : 0;
  SetLabel(tScore, std::to_string(score));
  SetLabel(tBest, std::to_string(best));
  SetLabel(tTittle, texts::Get("result.lost"));
  SetLabel(tCoin, std::to_string(GameManager::coins()));
  SetLabel(tBPlayText, texts::Get("result.replay"));
  debug::Log("LEVEL FAILED");
  if (lightEffect) lightEffect->SetActive(false);
  if (!Endless()) return;
  // A tie changes nothing. Only a higher score gets here, so the record can take it by plain
  // assignment.
  if (score > best) {
    ShowSavingOff(!KeepRecordChange("endless best score", [score](DataSaveModule& record) {
      record.bestScoreEndlessMode = score;
    }));
    SetLabel(tBest, std::to_string(score));
  }
  SetLabel(tBPlayText, texts::Get("result.continue"));
}

// The result as the run's summary line names it.
void WinLosePopup::ReportResult() const {
  const LevelControl* level = LevelControl::instance;
  RunSummary::Set("outcome", _isWiner ? "win" : "lose");
  RunSummary::Set("score", std::to_string(level ? level->score() : 0));
  RunSummary::Set("stars", std::to_string(_isWiner && level ? level->star() : 0));
  RunSummary::Set("coins", std::to_string(GameManager::coins()));
}

// ---- Animations (real time) ----------------------------------------------------------------

Routine WinLosePopup::StarShow(int earned) {
  co_await WaitForSecondsRealtime(kBeforeStars);
  // Stops at the number of slots as well as at the stars earned, which keeps the index inside both
  // `stars` and kStarSounds.
  for (int i = 0; i < static_cast<int>(stars.size()) && i < earned; ++i) {
    const Handle<SceneObject> star = stars[static_cast<size_t>(i)];
    if (!star) continue;
    star->SetActive(true);
    PlaySound(kStarSounds[i]);
    if (starInstanceEffectPrefap) {
      const auto* rect = star->GetComponent<UiRect>();
      starInstanceEffectPrefap.Instantiate(
          rect ? rect->worldPosition() : star->transform().position(), 0);
    }
    // Waiting for the whole animation makes the stars land one after another.
    co_await PopIn(star);
  }
}

// Shrinks the star from very large and half clear into place, then bounces it up to its size.
// Paced by the fixed physics step per frame, so it plays the same at any time scale.
Routine WinLosePopup::PopIn(Handle<SceneObject> star) {
  // `star` is the routine's own parameter, so the captured reference lasts as long as the routine.
  // The handle is tested on each call because the object can go away between frames.
  const auto show = [&star](Vec3 from, float t, float alpha) {
    if (!star) return;
    // The last step can overshoot 1; the clamp makes the star end at exactly its full size.
    star->transform().localScale(Vec3::Lerp(from, kOne, math::Clamp01(t)));
    if (auto* image = star->GetComponent<Image>()) image->color({1, 1, 1, alpha});
  };
  for (float t = 0; t < 1;) {
    t += kPopInSpeed * Time::fixedDeltaTime();
    show(kPopInFrom, t, 0.5f);
    co_await WaitForNextFrame();
  }
  for (float t = 0; t < 1;) {
    t += kSettleSpeed * Time::fixedDeltaTime();
    show(kSettleFrom, t, 1);
    co_await WaitForNextFrame();
  }
}

Routine WinLosePopup::CountCoinsUp() {
  co_await WaitForSecondsRealtime(kBeforeCountUp);
  // The target is read again on each step, so coins added meanwhile are counted too. The 50 coins
  // of a win take at least 50 x 0.05 = 2.5 seconds.
  while (GameManager::dataSave && coin < GameManager::dataSave->coin) {
    co_await WaitForSecondsRealtime(kCountUpStep);
    ++coin;
    SetLabel(tCoin, std::to_string(coin));
  }
}

// ---- Buttons -------------------------------------------------------------------------------

bool WinLosePopup::Leave() {
  if (leaving_) return false;
  leaving_ = true;
  // Needs leaving_ set, or Update would put the scale back to 0 on a later frame.
  Time::timeScale(1);
  return true;
}

void WinLosePopup::GotoMenu() {
  if (Leave()) scene_change::GotoHome();
}

void WinLosePopup::Replay() {
  if (Leave()) scene_change::Replay();
}

void WinLosePopup::GotoNextLevel() {
  if (!Leave()) return;
  // Tested before the result, so an endless run goes home whether won or lost. Otherwise a win
  // leads on to the level selection and a loss starts the level again, as the button's text says.
  if (Endless()) {
    ad_calls::ShowResultInterstitial();
    scene_change::GotoHome();
  } else if (_isWiner) {
    ad_calls::ShowResultVideo();
    scene_change::GotoSelectLevel();
  } else {
    ad_calls::ShowResultInterstitial();
    scene_change::Replay();
  }
}
