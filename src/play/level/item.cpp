#include "play/level/item.h"

#include <string>

#include "audio/sound_manager.h"
#include "game_data/ball_kind.h"
#include "game_data/game_manager.h"
#include "game_data/record_change.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/booster_kinds.h"
#include "play/level/level_control.h"

void Item::Awake() {
  instance = this;
}

void Item::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Item::Start() {
  SetNum();
}

void Item::num(int value) {
  _num = value;
  if (!tNumValue) return;
  tNumValue->text(value >= 1 ? std::to_string(value) : "+");
  tNumValue->fontSize(value >= 1 ? kCountFont : kBuyFont);
}

void Item::SetNum() {
  const BoosterKind* kind = FindBoosterKind(type);
  if (kind && GameManager::dataSave) num((*GameManager::dataSave).*(kind->count));
}

void Item::Press() {
  if (Time::timeScale() != 1) return;
  // A decided level plays out its end to the result popup: no shop opens over it.
  if (LevelControl::instance && LevelControl::instance->_haveWinner) return;
  if (num() <= 0) {
    if (shopPanel) shopPanel->SetActive(true);
  } else {
    // Only the ball in the shooter takes a booster: the one flying, or the next one while it
    // slides in (its kind is set when it arrives), would lose it.
    const GameplayControl* board = GameplayControl::instance;
    if (!board || !board->ShotBallInHand()) return;
    UseOne();  // a shot ball that is a booster already takes no second one
  }
  SetNum();
}

void Item::UseOne() {
  BulletBall& shot = *GameplayControl::instance->currentBulletBall;
  const BoosterKind* kind = FindBoosterKind(type);
  if (!kind || ball_kind::IsBooster(shot.type())) return;
  const bool saved = SaveRecordChange("booster use", [kind](DataSaveModule& record) {
    record.*(kind->count) =
        DataSaveModule::SaturatedSum(record.*(kind->count), -1, DataSaveModule::kMaxBoosters);
  });
  if (!saved) return;
  if (SoundManager::instance) SoundManager::instance->PlaySound(AudioClipType::AC_USE_ITEM);
  shot.type(type);
}
