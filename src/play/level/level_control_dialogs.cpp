// The level controller's dialogs: the out-of-balls offer's buttons, the pause button and the exit
// dialog on the back key.

#include <string>

#include "game_data/game_manager.h"
#include "game_data/record_change.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "screens/bottom_control.h"
#include "screens/scene_change.h"

void LevelControl::Update() {
  // Once the level is decided its end plays out to the result popup, which no dialog may cover
  // (the out-of-shots offer still takes the back key).
  const bool ending = _haveWinner && !(outOffBall && outOffBall->activeSelf());
  if (Input::GetBackKeyDown() && !ending) {
    exitFreeze_.Freeze();
    if (ExitDilog) ExitDilog->SetActive(true);
  }
  // Coins bought or earned in the coin shop meanwhile show on the open offer.
  if (outOffBall && outOffBall->activeSelf() && outOffBallCoinValue) {
    outOffBallCoinValue->text(std::to_string(GameManager::coins()));
  }
}

void LevelControl::BuyMoreBall() {
  if (GameManager::coins() < kExtraShotsPrice) {
    if (shopCoin) shopCoin->SetActive(true);
    return;
  }
  if (!SaveRecordChange("extra shots",
                        [](DataSaveModule& record) { record.AddCoins(-kExtraShotsPrice); })) {
    return;  // nothing bought: the offer stays open
  }
  if (missionId == kMissionTimeAttack) {
    targetValue(kExtraSeconds);
    StartCountDown();
  } else if (missionId != kMissionEndless) {
    numBall(kExtraShots);
    if (GameplayControl::instance) GameplayControl::instance->CreateNewBulletBall();
  }
  if (missionId != kMissionEndless) _isWarning = false;
  if (outOffBallCoinValue) outOffBallCoinValue->text(std::to_string(GameManager::coins()));
  if (outOffBall) outOffBall->SetActive(false);
  Time::timeScale(1);
  isBoughtBall = true;
  _haveWinner = false;
}

void LevelControl::CloseOutOffBall() {
  if (outOffBall) outOffBall->SetActive(false);
  endSequences_.StartLoseSequence(*this);
}

// Once the level is decided its end plays out to the result, which saves it: a pause then could
// leave the level (Home, Levels) before the win is saved.
void LevelControl::Pause() {
  if (_haveWinner) return;
  if (pausePopup) pausePopup->SetActive(true);
}

// Leaves as the settings bar's menu path does (a real-time fade to the mode's menu); a scene
// without the bar leaves at once. Play stays frozen under the dialog while the fade runs: no shot
// goes off on the way out.
void LevelControl::EXityes() {
  if (BottomControl::instance) {
    BottomControl::instance->GotoMenu();
  } else {
    scene_change::LeaveLevel();
  }
}

// Back to exactly what was open beneath the dialog, frozen if it was frozen.
void LevelControl::ExitNo() {
  if (ExitDilog) ExitDilog->SetActive(false);
  exitFreeze_.Release();
}
