#include "bot/level_bot.h"

#include "balls/ball.h"
#include "balls/bullet_ball.h"
#include "board/gameplay_control.h"
#include "bot/shot_planner.h"
#include "effects/next_bullet_ball.h"
#include "level/level_control.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {
constexpr int kSwapGain = 150;
constexpr float kBandMargin = 0.1f;  // a shot into the blue stays inside the aiming band  // the next ball must be clearly better to be worth a swap

Vec2 ToScreen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }
}  // namespace

bool LevelBot::Ready() {
  const GameplayControl* board = GameplayControl::instance;
  if (!board || !LevelControl::instance) return false;
  const BulletBall* shot = board->currentBulletBall.get();
  return shot && shot->object().activeInHierarchy() && shot->rig2D &&
         shot->rig2D->velocity().Length() == 0 && !board->isMovingBoard &&
         board->moveBoardTimer == 0 && board->clearAllMatchedTimer == 0 && !board->isCheckingDrop &&
         !board->WinLoseCheckPending() &&
         World::current().FindWithTag("TargetEffect") == nullptr;
}

bool LevelBot::ResultShown() {
  return LevelControl::instance && LevelControl::instance->_haveWinner;
}

bool LevelBot::WaitUntilReady(int maxFrames) {
  for (int i = 0; i < maxFrames && Running(); ++i) {
    if (Ready()) return true;
    step_();
  }
  return Ready();
}

std::optional<LevelBot::Aim> LevelBot::BestAim(BallSpriteType kind) {
  const auto plan = ShotPlanner::Best(kind);
  if (!plan) return std::nullopt;
  return Aim{plan->pointer, plan->value};
}

void LevelBot::Tap(Vec3 world) {
  Input::SimulatePointerDown(ToScreen(world));
  step_();
  Input::SimulatePointerMove(ToScreen(world));
  step_();
  Input::SimulatePointerUp(ToScreen(world));
  step_();
}

bool LevelBot::SwapIfBetter(int maxFrames) {
  const GameplayControl* board = GameplayControl::instance;
  if (!board->nextBulletBallscr || !board->changeBallButton || !board->nextBulletBallscr->object().activeInHierarchy()) {
    return false;
  }
  const auto now = BestAim(board->currentBulletBall->type());
  const auto next = BestAim(board->nextBulletBallscr->type());
  if (!next || (now && next->value < now->value + kSwapGain)) return false;
  Tap(board->changeBallButton->transform().position());
  WaitUntilReady(maxFrames);
  return true;
}

LevelBot::Outcome LevelBot::Play(int maxShots, int maxFramesPerShot) {
  Outcome outcome;
  const auto decided = [] { return LevelControl::instance && LevelControl::instance->_haveWinner; };
  while (outcome.shotsFired < maxShots && !decided() && Running()) {
    if (!WaitUntilReady(maxFramesPerShot) || decided()) break;
    if (SwapIfBetter(maxFramesPerShot)) ++outcome.swaps;
    if (!Ready()) break;
    const auto aim = BestAim(GameplayControl::instance->currentBulletBall->type());
    Tap(aim ? aim->point : Vec3{0, GameplayControl::instance->minBoardYPos - kBandMargin, 0});
    ++outcome.shotsFired;
  }
  // Let the last shot land and the board settle.
  for (int i = 0; i < maxFramesPerShot && !decided() && Running(); ++i) step_();
  outcome.decided = decided();
  return outcome;
}
