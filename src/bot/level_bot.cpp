#include "bot/level_bot.h"

#include "bot/shot_planner.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_finder.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_popup.h"
#include "screens/rate_popup.h"

namespace {
constexpr float kBandMargin = 0.1f;  // a shot into the blue stays inside the aiming band

Vec2 ToScreen(Vec3 world) {
  return Camera::main()->WorldToScreenPoint(world);
}

// The first active object of this name at or under `transform`, depth first.
bool OfferOpen() {
  const LevelControl* level = LevelControl::instance;
  return level && level->outOffBall && level->outOffBall->activeInHierarchy();
}
}  // namespace

bool LevelBot::Ready() {
  const GameplayControl* board = GameplayControl::instance;
  if (!board || !LevelControl::instance) return false;
  const BulletBall* shot = board->currentBulletBall.get();
  // A frozen game (a popup is open) takes no shot.
  return Time::timeScale() > 0 && shot && shot->object().activeInHierarchy() && shot->rig2D &&
         shot->rig2D->velocity().Length() == 0 && !board->isMovingBoard &&
         board->moveBoardTimer == 0 && board->clearAllMatchedTimer == 0 && !board->isCheckingDrop &&
         !board->WinLoseCheckPending() && World::current().FindWithTag("TargetEffect") == nullptr;
}

bool LevelBot::ResultShown() {
  return WinLosePopup::Instance && WinLosePopup::Instance->isSetWinLose;
}

bool LevelBot::WaitUntilReady(int maxFrames) {
  for (int i = 0; i < maxFrames && Running(); ++i) {
    if (Ready()) return true;
    step_();
  }
  return Ready();
}

void LevelBot::Tap(Vec3 world) {
  TapScreen(ToScreen(world));
}

void LevelBot::TapScreen(Vec2 screen) {
  Input::FeedPointerDown(screen);
  step_();
  Input::FeedPointerMove(screen);
  step_();
  Input::FeedPointerUp(screen);
  step_();
}

bool LevelBot::Press(const std::string& name, const SceneObject* within) {
  const std::optional<Vec2> centre = WidgetCentre(name, within);
  if (!centre) return false;
  TapScreen(*centre);
  return true;
}

bool LevelBot::PlayOutResult(int maxFrames) {
  for (int i = 0; i < maxFrames && Running() && !ResultShown(); ++i) {
    if (!DeclineOpenOffer()) step_();
  }
  return ResultShown();
}

// The extra-shots offer (a demo never spends the player's coins) and the rate popup (a demo has
// no opinion) stand between the demo and the result: it declines them.
bool LevelBot::DeclineOpenOffer() {
  if (OfferOpen()) return Press("BClose", LevelControl::instance->outOffBall.get());
  if (const SceneObject* rate = World::current().Find(RatePopup::kObjectName))
    return Press("BNotNow", rate);
  return false;
}

bool LevelBot::SwapIfBetter(int maxFrames) {
  const GameplayControl* board = GameplayControl::instance;
  if (!board->nextBulletBallscr || !board->changeBallButton ||
      !board->nextBulletBallscr->object().activeInHierarchy()) {
    return false;
  }
  const auto next = ShotPlanner::Best(board->nextBulletBallscr->type());
  if (!next) return false;
  const auto now = ShotPlanner::Best(board->currentBulletBall->type());
  if (!player_.Swaps(now ? std::optional<int>(now->value) : std::nullopt, next->value))
    return false;
  Tap(board->changeBallButton->transform().position());
  WaitUntilReady(maxFrames);
  return true;
}

void LevelBot::Shoot() {
  const GameplayControl& board = *GameplayControl::instance;
  const auto ranked = ShotPlanner::Ranked(board.currentBulletBall->type());
  const ShotPlanner::Plan* plan = player_.Choose(ranked);
  // A ball that reaches nothing goes straight up into the blue.
  Tap(plan ? player_.PointerFor(*plan) : Vec3{0, board.minBoardYPos - kBandMargin, 0});
}

LevelBot::Outcome LevelBot::Play(int maxShots, int maxFramesPerShot) {
  Outcome outcome;
  const auto decided = [] { return LevelControl::instance && LevelControl::instance->_haveWinner; };
  while (outcome.shotsFired < maxShots && !decided() && Running()) {
    if (!WaitUntilReady(maxFramesPerShot) || decided()) break;
    if (SwapIfBetter(maxFramesPerShot)) ++outcome.swaps;
    if (!Ready()) break;
    Shoot();
    ++outcome.shotsFired;
  }
  // Let the last shot land and the board settle.
  for (int i = 0; i < maxFramesPerShot && !decided() && Running(); ++i) step_();
  outcome.decided = decided();
  return outcome;
}
