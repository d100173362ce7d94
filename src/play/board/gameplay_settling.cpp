// What happens on the board after a shot: cut-off balls fall, the shot and next balls take
// colours still on the board, the board-based ends of the level are decided, and the board
// slides so its deepest ball rests at a fixed height.
#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/clear_feedback.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"

namespace {
constexpr float kDropCheckDelay = 0.5f;
constexpr float kSettleDelay = 0.2f;
constexpr int kMaxRecolourDraws = 10;
constexpr float kBoardSpeed = 2.0f;

bool TargetsInFlight() {
  return World::current().FindWithTag("TargetEffect") != nullptr;
}
}  // namespace

Routine GameplayControl::CheckDropBall() {
  isCheckingDrop = true;
  listNoDropBalls.clear();
  co_await WaitForSeconds(kDropCheckDelay);
  if (!listAllBalls.empty()) {
    for (const Handle<Ball>& top : listAllBalls.front()) {
      if (top && top->type() != BallSpriteType::b_0) top->AddToNoDropList();
    }
  }
  for (const Handle<Ball>& ball : listEnabledBalls) {
    if (ball) ball->isNoDrop = false;
  }
  for (const Handle<Ball>& ball : listNoDropBalls) {
    if (ball) ball->isNoDrop = true;
  }
  // Falling balls leave the list only when their clear runs, in a later frame.
  int dropped = 0;
  for (size_t i = 0; i < listEnabledBalls.size(); ++i) {
    if (Ball* ball = listEnabledBalls[i].get(); ball && !ball->isNoDrop) {
      ball->Drop();
      ++dropped;
    }
  }
  if (ClearFeedback* feedback = ClearFeedback::instance.get()) feedback->BallsDropped(dropped);
  isCheckingDrop = false;
  StartRoutine(CheckWinLose());
}

bool GameplayControl::ShotUnsettled() const {
  const bool flying =
      std::any_of(firedShots_.begin(), firedShots_.end(),
                  [](const Handle<BulletBall>& shot) { return static_cast<bool>(shot); });
  return flying || clearAllMatchedTimer > 0 || isCheckingDrop;
}

Routine GameplayControl::CheckWinLose() {
  ++pendingWinLoseChecks_;
  // A shot fired while this check waits decides with the board it leaves: the check waits until
  // that shot has landed and its matches and drops have run, then settles again. Endless mode
  // decides nothing here, and its shots may fly out over the top row for good, so it never waits.
  const bool endless =
      LevelControl::instance && LevelControl::instance->missionId == LevelControl::kMissionEndless;
  for (;;) {
    co_await WaitWhile(TargetsInFlight);
    co_await WaitForSeconds(kSettleDelay);
    if (endless || !ShotUnsettled()) break;
    co_await WaitWhile([this] { return ShotUnsettled(); });
  }
  --pendingWinLoseChecks_;
  std::erase_if(firedShots_, [](const Handle<BulletBall>& shot) { return !shot; });
  RecolourShotBall();
  RecolourNextBall();
  LevelControl* lc = LevelControl::instance;
  if (!lc) co_return;
  if (lc->missionId == LevelControl::kMissionTimeAttack && lc->targetValue() > 0 &&
      listEnabledBalls.empty())
    lc->Win();
  if (!listEnabledBalls.empty() && lc->numBall() == 0) lc->Lose();
}

void GameplayControl::RecolourShotBall() {
  if (!currentBulletBall || ball_kind::IsBooster(currentBulletBall->type())) return;
  BulletBall& shot = *currentBulletBall;
  int draws = 0;
  while (!CheckHaveColorInBoard(shot.type()) && draws < kMaxRecolourDraws) {
    shot.type(ball_kind::RandomColour());
    ++draws;
  }
  if (draws == kMaxRecolourDraws) shot.type(ball_kind::RandomColour());
}

void GameplayControl::RecolourNextBall() {
  if (!nextBulletBallscr) return;
  NextBulletBall& next = *nextBulletBallscr;
  for (int draws = 0; draws < kMaxRecolourDraws && !CheckHaveColorInBoard(next.type()); ++draws) {
    next.type(ball_kind::RandomColour());
  }
}

void GameplayControl::MoveBoard() {
  const LevelControl* lc = LevelControl::instance;
  if (lc && lc->missionId == LevelControl::kMissionEndless) return;
  StartRoutine(MoveBoardRoutine());
}

Routine GameplayControl::MoveBoardRoutine() {
  co_await WaitWhile([this] { return isMovingBoard; });
  if (!Board) co_return;
  const Ball* deepest = GetMaxYBall();
  if (!deepest) {
    PlaceBoard({0, minBoardYPos, 0});
    isMovingBoard = false;
    co_return;
  }
  const Vec3 start = Board->transform().position();
  const float deepestY = deepest->worldPosition().y;
  if (deepestY == maxYPos) co_return;
  const Vec3 target{start.x, start.y + (maxYPos - deepestY), 0};
  const float distance = std::abs(start.y - target.y);
  isMovingBoard = true;
  float t = 0;
  co_await WaitForNextFrame();
  while (Board) {
    t += kBoardSpeed * Time::deltaTime() / distance;
    PlaceBoard(Vec3::Lerp(start, target, math::Clamp01(t)));
    if (Board->transform().position().y < minBoardYPos) {
      PlaceBoard({0, minBoardYPos, 0});
      break;
    }
    if (t >= 1) break;
    co_await WaitForNextFrame();
  }
  isMovingBoard = false;
}
