/*
 * Plays out what follows once LevelControl has decided a level: the lost banner, the offer of more
 * shots or seconds, or the win run. A win blocks shooting, drops the balls left on the board,
 * turns the unused shots into bonus balls and shows the banner after the last falling ball is
 * gone. The routines run on the LevelControl passed in, and read its shot count as they go.
 */
#include "play/level/level_end_sequences.h"

#include <string>
#include <vector>

#include "game_data/game_manager.h"
#include "game_data/texts.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/drop_ball_effect.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_notification.h"

namespace {
constexpr float kBeforeBonusBalls = 1.0f;
constexpr float kBeforeBanner = 1.0f;

// What buying the offer gives, written on it.
std::string OfferGift(int missionId) {
  if (missionId == LevelControl::kMissionTimeAttack) {
    return texts::Format("out_of_time.gift",
                         {{"seconds", std::to_string(LevelControl::kExtraSeconds)}});
  }
  return texts::Format("out_of_balls.gift", {{"shots", std::to_string(LevelControl::kExtraShots)}});
}

// Shows the result banner as won or lost; the banner goes on to the result popup.
void ShowBanner(LevelControl& level, bool won) {
  if (!level.winLoseNotification) {
    debug::LogError("the play scene has no result banner");
    return;
  }
  level.winLoseNotification->SetActive(true);
  if (auto* banner = level.winLoseNotification->GetComponent<WinLoseNotification>()) {
    banner->isWinner(won);
  }
}

bool ShotBallReady(const GameplayControl& board) {
  // A fired shot ball is deactivated, so an inactive one means the next is not ready yet.
  return board.currentBulletBall && board.currentBulletBall->object().activeInHierarchy();
}
}  // namespace

void LevelEndSequences::StartWinSequence(LevelControl& level) {
  ++winSequenceStarts_;
  level.StartRoutine(WinSequence(level));
}

void LevelEndSequences::StartLoseSequence(LevelControl& level) {
  ++loseSequenceStarts_;
  level.StartRoutine(LoseSequence(level));
}

void LevelEndSequences::OpenOutOfBallsOffer(LevelControl& level) {
  ++outOfBallsOffers_;
  if (level.outOffBallTitle) {
    level.outOffBallTitle->text(texts::Get(level.missionId == LevelControl::kMissionTimeAttack
                                               ? "out_of_time.title"
                                               : "out_of_balls.title"));
  }
  if (level.outOffBallGift) level.outOffBallGift->text(OfferGift(level.missionId));
  if (level.outOffBallCoinValue && GameManager::dataSave) {
    level.outOffBallCoinValue->text(std::to_string(GameManager::dataSave->coin));
  }
  // Freezes play under the offer. Buying, or a late win that withdraws the offer, sets the scale
  // back to 1; closing it leaves the game frozen.
  Time::timeScale(0);
  debug::Log("LOOOOOOSE");
  if (level.outOffBall) level.outOffBall->SetActive(true);
}

Routine LevelEndSequences::LoseSequence(LevelControl& level) {
  // Waits for a frame, not for seconds, as CloseOutOffBall starts this with the time scale still
  // at 0.
  co_await WaitForNextFrame();
  ShowBanner(level, false);
}

Routine LevelEndSequences::WinSequence(LevelControl& level) {
  GameplayControl* board = GameplayControl::instance;
  if (board) {
    // Shooting is blocked before the first wait, so the player cannot spend shots that are about
    // to become bonus balls.
    board->canShot = false;
    board->endGame = true;
  }
  co_await WaitForNextFrame();
  // Looked up again because the board may have changed during the wait.
  board = GameplayControl::instance;
  if (board) {
    // Drop() takes a ball out of the list, so drop from a copy.
    const std::vector<Handle<Ball>> left = board->listEnabledBalls;
    for (const Handle<Ball>& ball : left) {
      if (ball) ball->Drop();
    }
  }
  // The timed mission runs with 999 shots; without this cap the loop below would fire them all.
  if (level.numBall() >= LevelControl::kUnlimitedShots) level.numBall(kTimedBonusBalls);
  if (level.numBall() >= 1 && board) {
    co_await WaitForSeconds(kBeforeBonusBalls);
    co_await FireBonusBalls(level);
  }
  // Falling balls still score in the jars, so the banner waits until the score has settled.
  co_await WaitWhile([] { return World::current().FindWithTag("DropBall") != nullptr; });
  co_await WaitForSeconds(kBeforeBanner);
  ShowBanner(level, true);
}

Routine LevelEndSequences::FireBonusBalls(LevelControl& level) {
  while (level.numBall() >= 1) {
    GameplayControl* board = GameplayControl::instance;
    if (!board) co_return;
    // Waiting frame by frame lets the replacement shot ball become active. With 3 shots left the
    // loop fires at 3, 2 and 1, then ends at 0.
    if (!ShotBallReady(*board)) {
      co_await WaitForNextFrame();
      continue;
    }
    FireOneBonusBall(level);
  }
}

// Turns the shot ball into a falling ball thrown up towards the jars, and takes its shot.
void LevelEndSequences::FireOneBonusBall(LevelControl& level) {
  // Both dereferences rely on FireBonusBalls having just checked the board and its shot ball.
  GameplayControl& board = *GameplayControl::instance;
  BulletBall& shot = *board.currentBulletBall;
  if (level.dropBallPrefap) {
    SceneObject& ball = level.dropBallPrefap.Instantiate(shot.transform().position(), 0);
    if (auto* rig = ball.GetComponent<Rigidbody>()) {
      rig->velocity(
          {static_cast<float>(Random::Range(-2, 2)), static_cast<float>(Random::Range(12, 16))});
      rig->angularVelocity(Random::Range(240.0f, 360.0f));
    }
    // The falling ball takes over the shot's kind, which a jar compares with its own to give 1000
    // or 500 points.
    if (auto* effect = ball.GetComponent<DropBallEffect>()) effect->type(shot.type());
  }
  ++bonusBallsFired_;
  shot.object().SetActive(false);
  board.CreateNewBulletBall();
  // The shot is spent even when there is no template to throw; otherwise the loop in
  // FireBonusBalls would never end.
  level.numBall(level.numBall() - 1);
}
