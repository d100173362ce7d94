#include "play/level/level_control.h"

#include <string>

#include "audio/sound_manager.h"
#include "game_data/game_manager.h"
#include "game_data/load_game_data.h"
#include "game_data/save_record_json.h"
#include "game_data/texts.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/run_summary.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/effects/get_star_effect.h"
#include "play/effects/phase.h"
#include "play/level/endless_rows.h"
#include "play/level/gameplay_board.h"
#include "screens/shop_coin_control.h"

LevelControl* LevelControl::instance = nullptr;

LevelRules* LevelRules::current() {
  return LevelControl::instance;
}
const LevelDataModule* LevelControl::levelData = nullptr;

namespace {
constexpr float kOneStarFill = 0.266f;
constexpr float kTwoStarFill = 0.583f;
constexpr float kThreeStarFill = 0.914f;  // three stars need strictly more than this
constexpr float kTimerPeriod = 1.0f;
constexpr float kCheckLoseTimerDelay = 1.0f;
constexpr float kWarningPulseSpeed = 2.0f;  // phase units per second: one pulse up and down in 1 s
constexpr Vec3 kWarningScale{1.5f, 1.5f, 1.5f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
const char* const kLevelSelectionScene = "scn_selectLevel";

void SetLabel(const Handle<Text>& label, std::string value) {
  if (label) label->text(std::move(value));
}

Color LerpColor(Color a, Color b, float t) {
  return {math::Lerp(a.r, b.r, t), math::Lerp(a.g, b.g, t), math::Lerp(a.b, b.b, t),
          math::Lerp(a.a, b.a, t)};
}

bool HasStoredStage(int level) {
  return GameManager::dataSave && level >= 0 &&
         static_cast<size_t>(level) < GameManager::dataSave->stageDatas.size();
}

void PlayStarSound() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(AudioClipType::AC_GET_STAR);
}
}  // namespace

// ---- Creation and set-up -------------------------------------------------------------------

void LevelControl::Awake() {
  instance = this;
  levelData = nullptr;
  if (!board_) board_ = std::make_unique<GameplayBoard>();
  if (GameManager::dataDic.empty()) LoadGameData().LoadData();
  if (!GameManager::dataSave) {
    GameManager::LoadSavedData();
    if (GameManager::dataSave) debug::Log(WriteSaveRecord(*GameManager::dataSave));
  }
}

void LevelControl::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  levelData = nullptr;
}

void LevelControl::Start() {
  if (_star < 0) _star = 0;
  SetStar();
  if (GameManager::gameMode == GameManager::GameModeType::ENDLESS) {
    SetUpEndless();
  } else if (!SetUpClassic()) {
    return;
  }
  score(0);
  LoadBestScore();
}

void LevelControl::SetUpEndless() {
  missionId = kMissionEndless;
  numBall(kEndlessShots);
  InitMission(kMissionEndless);
  scoreMax = 0;
  if (board_) board_->CreateTable(EndlessRows::Make());
}

bool LevelControl::SetUpClassic() {
  const int level = GameManager::curretnLevel;
  const LevelDataModule* entry = GameManager::FindLevel(level);
  if (!entry || !HasStoredStage(level)) {
    ShowUnplayableLevel("level " + std::to_string(level) + " not found",
                        texts::Format("level.missing", {{"level", std::to_string(level)}}));
    return false;
  }
  // With no shot nothing could ever decide the level: the level file is at fault.
  if (entry->missionId != kMissionTimeAttack && entry->numBubble < 1) {
    const std::string shots = std::to_string(entry->numBubble);
    ShowUnplayableLevel(
        "level " + std::to_string(level) + " has no shots (" + shots + " in the level file)",
        texts::Format("level.no_shots", {{"level", std::to_string(level)}, {"shots", shots}}));
    return false;
  }
  levelData = entry;
  if (board_) board_->CreateTable(levelData->listLines);
  missionId = levelData->missionId;
  numBall(levelData->numBubble);
  InitMission(missionId);
  scoreMax = levelData->maxScore;
  return true;
}

// A level the game does not have, or one it cannot play, is not started: say so (in the log in
// English, to the player in their language), leave for the level selection, and until that scene
// takes over show an empty board that no rule can end.
void LevelControl::ShowUnplayableLevel(const std::string& logLine, const std::string& message) {
  debug::LogWarning(logLine);
  levelData = nullptr;
  _haveWinner = true;
  if (board_) board_->CreateTable({});
  SetLabel(tMessage, message);
  if (tMessage) tMessage->object().SetActive(true);
  world().LoadScene(kLevelSelectionScene);
}

void LevelControl::LoadBestScore() {
  const int level = GameManager::curretnLevel;
  if (!HasStoredStage(level)) {
    debug::LogWarning("no stored result for level " + std::to_string(level));
    bestScore = 0;
    return;
  }
  bestScore = GameManager::dataSave->stageDatas[static_cast<size_t>(level)].bestScore;
}

void LevelControl::InitMission(int mission) {
  switch (mission) {
    case kMissionClearTop:
      targetNeed = 6;
      targetValue(0);
      ShowTargetIcon(0);
      break;
    case kMissionRescueBirds:
      targetNeed = 5;
      targetValue(0);
      ShowTargetIcon(1);
      break;
    case kMissionEndless:
      targetNeed = 0;
      targetValue(0);
      if (targetImage) targetImage->object().SetActive(false);
      break;
    case kMissionRescueDragon:
      targetNeed = levelData ? levelData->numAnimal : 0;
      targetValue(0);
      ShowTargetIcon(2);
      break;
    case kMissionTimeAttack:
      targetValue(levelData ? levelData->timer : 0);
      targetNeed = 0;
      ShowTargetIcon(3);
      numBall(kTimeAttackShots);
      StartCountDown();
      break;
    default:
      break;
  }
}

void LevelControl::ShowTargetIcon(size_t spriteIndex) {
  if (targetImage && spriteIndex < listMissionSprites.size()) {
    targetImage->sprite(listMissionSprites[spriteIndex]);
  }
}

char16_t LevelControl::randomChar(char16_t c) {
  return EndlessRows::RandomChar(c);
}

// ---- Properties ----------------------------------------------------------------------------

void LevelControl::score(int value) {
  _score = value;
  SetLabel(tScore, std::to_string(value));
  RunSummary::Set("score", std::to_string(value));
  if (scoreMax > 0) {
    const float fill = math::Clamp01(static_cast<float>(value) / static_cast<float>(scoreMax));
    if (scoreBar) scoreBar->fillAmount(fill);
    CalcStar();
  }
}

void LevelControl::numBall(int value) {
  _numBall = value;
  if (value >= kUnlimitedShots) {
    if (tNumBall) tNumBall->object().SetActive(false);
  } else {
    SetLabel(tNumBall, std::to_string(value));
  }
  if (value > kWarningAt) {
    _isWarning = false;
  } else if (!_isWarning) {
    isWarning(true);
  }
}

void LevelControl::targetValue(int value) {
  _targetValue = value;
  if (missionId == kMissionTimeAttack) {
    SetLabel(tTargetValue, std::to_string(value));
    return;
  }
  // Endless mode has no counter, and a mission id the game does not know has no goal: nothing
  // shows or wins such a level.
  if (!HasCountedGoal(missionId)) return;
  // Targets still flying when the goal is met count, but the counter shows at most the goal.
  const int shown = value < targetNeed ? value : targetNeed;
  SetLabel(tTargetValue, std::to_string(shown) + "/" + std::to_string(targetNeed));
  if (value >= targetNeed && !isSetWin) {
    isSetWin = true;
    Win();
  }
}

bool LevelControl::HasCountedGoal(int mission) {
  return mission == kMissionClearTop || mission == kMissionRescueBirds ||
         mission == kMissionRescueDragon;
}

void LevelControl::star(int value) {
  if (value <= _star) return;
  _star = value;
  if (value <= 0) return;
  PlayStarSound();
  if (!getStarEffectPrefap) return;
  SceneObject& flyingStar = getStarEffectPrefap.Instantiate(Vec3{}, 0);
  if (auto* effect = flyingStar.GetComponent<GetStarEffect>()) effect->MoveToTarget(value - 1);
}

void LevelControl::isWarning(bool value) {
  _isWarning = value;
  if (value) StartRoutine(WarningEffect(WarningWidget()));
}

// ---- Stars ---------------------------------------------------------------------------------

void LevelControl::CalcStar() {
  const float fill = scoreBar
                         ? scoreBar->fillAmount()
                         : math::Clamp01(static_cast<float>(_score) / static_cast<float>(scoreMax));
  if (fill < kOneStarFill && _star < 0) _star = 0;
  if (fill >= kOneStarFill) star(1);
  if (fill >= kTwoStarFill) star(2);
  if (fill > kThreeStarFill) star(3);
}

void LevelControl::SetStar() {
  for (int i = 0; i < static_cast<int>(scoreStar.size()); ++i) {
    if (scoreStar[static_cast<size_t>(i)]) scoreStar[static_cast<size_t>(i)]->SetActive(i < _star);
  }
}

// ---- The timed mission ---------------------------------------------------------------------

void LevelControl::StartCountDown() {
  CancelInvoke(countDownCall_);
  countDownCall_ = InvokeRepeating([this] { CountDown(); }, kTimerPeriod, kTimerPeriod);
}

void LevelControl::CountDown() {
  targetValue(targetValue() - 1);
  if (targetValue() <= kWarningAt && !_isWarning) isWarning(true);
  if (targetValue() <= 0) {
    CancelInvoke(countDownCall_);
    countDownCall_ = {};
    targetValue(0);
    StartRoutine(CheckLoseTimer());
  }
}

Routine LevelControl::CheckLoseTimer() {
  co_await WaitForSeconds(kCheckLoseTimerDelay);
  if (!board_ || board_->IsEmpty()) {
    Win();
    debug::Log("Winnnnnnnnnnn");
  } else {
    Lose();
  }
}

// ---- Warning pulse -------------------------------------------------------------------------

Handle<Graphic> LevelControl::WarningWidget() const {
  if (missionId == kMissionTimeAttack) return Handle<Graphic>(targetImage);
  return Handle<Graphic>(tNumBall);
}

// Pulses the widget up to 1.5 times its size and red and back, once per second of game time, as
// long as the warning is on. A pulse always finishes; then the shots label is set back.
Routine LevelControl::WarningEffect(Handle<Graphic> widget) {
  const auto show = [&widget](float t) {
    if (!widget) return;
    const float k = math::Clamp01(t);
    widget->transform().localScale(Vec3::Lerp({1, 1, 1}, kWarningScale, k));
    widget->color(LerpColor(kWhite, kRed, k));
  };
  while (_isWarning) {
    float t = 0;
    while (!PhaseDone(t)) {
      t += kWarningPulseSpeed * Time::deltaTime();
      show(t);
      co_await WaitForNextFrame();
    }
    while (!PhaseBackAtZero(t)) {
      t -= kWarningPulseSpeed * Time::deltaTime();
      show(t);
      co_await WaitForNextFrame();
    }
  }
  if (tNumBall) {
    tNumBall->transform().localScale({1, 1, 1});
    tNumBall->color(kWhite);
  }
}

// ---- Deciding the level --------------------------------------------------------------------

// A goal met while the out-of-shots offer is open (the last shot's targets still flying when the
// shots ran out) wins all the same: the offer closes, charging nothing, and the game runs on.
void LevelControl::Win() {
  const bool offerOpen = outOffBall && outOffBall->activeSelf();
  if (_haveWinner && !offerOpen) return;
  if (offerOpen) WithdrawOutOfBallsOffer();
  _haveWinner = true;
  CancelInvoke(countDownCall_);
  countDownCall_ = {};
  RunSummary::Set("outcome", "win");
  endSequences_.StartWinSequence(*this);
}

// The offer, and the coin shop it may have opened, close; the game runs on.
void LevelControl::WithdrawOutOfBallsOffer() {
  ShopCoinControl* shop = shopCoin ? shopCoin->GetComponent<ShopCoinControl>() : nullptr;
  if (shop && shopCoin->activeSelf()) shop->Close();
  outOffBall->SetActive(false);
  Time::timeScale(1);
}

void LevelControl::Lose() {
  if (_haveWinner) return;
  _haveWinner = true;
  RunSummary::Set("outcome", "lose");
  if (isBoughtBall || GameManager::gameMode == GameManager::GameModeType::ENDLESS) {
    endSequences_.StartLoseSequence(*this);
  } else {
    endSequences_.OpenOutOfBallsOffer(*this);
  }
}
