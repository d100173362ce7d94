#include "bot/level_bot.h"

#include <algorithm>
#include <vector>

#include "balls/ball.h"
#include "balls/bullet_ball.h"
#include "board/gameplay_control.h"
#include "effects/next_bullet_ball.h"
#include "level/level_control.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {
constexpr float kBlockDistance = 0.44f;  // a shot passing closer than this to a ball touches it
constexpr float kBandMargin = 0.1f;
constexpr float kWallLine = GameplayControl::kWallLine;
constexpr float kLowestBankHeight = GameplayControl::kAimBandBottom + 0.15f;
constexpr int kGroupValue = 100;
constexpr int kSwapGain = 150;  // a swap must win at least one more ball of the group

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(Vec2::Dot(p - a, ab) / Vec2::Dot(ab, ab), 0.0f, 1.0f);
  return Vec2::Distance(p, a + ab * t);
}

bool SegmentIsClear(Vec2 a, Vec2 b, const Ball& target) {
  for (const Handle<Ball>& other : GameplayControl::instance->listEnabledBalls) {
    if (!other || other.get() == &target) continue;
    if (DistanceToSegment(other->worldPosition().xy(), a, b) < kBlockDistance) return false;
  }
  return true;
}

// A fan swallows the shot that touches it: never worth aiming at.
bool WorthAimingAt(const Ball& ball) {
  if (ball.type() == BallSpriteType::b_k) return false;
  return std::any_of(ball.satelliteBalls.begin(), ball.satelliteBalls.end(),
                     [](const Handle<Ball>& n) { return n && n->isEmpty; });
}

int GroupSize(const Ball& start) {
  std::vector<const Ball*> group{&start};
  for (size_t i = 0; i < group.size(); ++i) {
    for (const Handle<Ball>& n : group[i]->satelliteBalls) {
      if (n && n->type() == start.type() && std::find(group.begin(), group.end(), n.get()) == group.end()) {
        group.push_back(n.get());
      }
    }
  }
  return static_cast<int>(group.size());
}

// A pointer point on the ray from the shooter through `through`, inside the aiming band.
Vec3 PointerOnRay(Vec3 from, Vec3 through) {
  const float top = GameplayControl::instance->minBoardYPos - kBandMargin;
  if (through.y <= top) return through;
  return from + (through - from) * ((top - from.y) / (through.y - from.y));
}

// The pointer point that reaches `target` straight or off a side wall, if the way is clear.
std::optional<Vec3> ReachOf(Vec3 from, const Ball& target) {
  const Vec3 at = target.worldPosition();
  if (SegmentIsClear(from.xy(), at.xy(), target)) return PointerOnRay(from, at);
  for (const float wall : {-kWallLine, kWallLine}) {
    const Vec3 mirrored{2 * wall - at.x, at.y, 0};
    const float t = (wall - from.x) / (mirrored.x - from.x);
    const Vec3 bounce = from + (mirrored - from) * t;
    if (bounce.y < kLowestBankHeight || bounce.y > at.y) continue;
    if (SegmentIsClear(from.xy(), bounce.xy(), target) && SegmentIsClear(bounce.xy(), at.xy(), target)) {
      return PointerOnRay(from, bounce);
    }
  }
  return std::nullopt;
}

Vec2 ToScreen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }
}  // namespace

bool LevelBot::Ready() {
  const GameplayControl* board = GameplayControl::instance;
  if (!board || !LevelControl::instance) return false;
  const BulletBall* shot = board->currentBulletBall.get();
  return shot && shot->object().activeInHierarchy() && shot->rig2D &&
         shot->rig2D->velocity().Length() == 0 && !board->isMovingBoard &&
         board->moveBoardTimer == 0 && board->clearAllMatchedTimer == 0 && !board->isCheckingDrop &&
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
  const GameplayControl* board = GameplayControl::instance;
  if (!board) return std::nullopt;
  const Vec3 from = board->bulletBallPos;
  std::optional<Aim> best;
  for (const Handle<Ball>& ball : board->listEnabledBalls) {
    if (!ball || !WorthAimingAt(*ball)) continue;
    const auto reach = ReachOf(from, *ball);
    if (!reach) continue;
    // The shot's own colour first, by group size; then anything lower on the board.
    const int group = ball->type() == kind ? kGroupValue * GroupSize(*ball) : 0;
    const int value = group + static_cast<int>(10 - ball->worldPosition().y);
    if (!best || value > best->value) best = Aim{*reach, value};
  }
  return best;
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
