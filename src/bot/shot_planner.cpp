#include "bot/shot_planner.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "game_data/ball_kind.h"
#include "platform/physics/collider.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kFirstAngle = 8.0f * kPi / 180;
constexpr float kAngleStep = 0.4f * kPi / 180;
constexpr float kScreenHalfWidth = 2.85f;  // the pointer stays on the screen
constexpr float kBandMargin = 0.1f;
constexpr float kShotRadius = 0.2f;
constexpr int kMaxBounces = 1;

// What the rating values: a cleared ball, a fallen one, and what the mission counts.
constexpr int kClearValue = 100;
constexpr int kDropValue = 150;
constexpr int kTopCellValue = 500;
constexpr int kRescueValue = 700;
constexpr int kSameNeighbourValue = 30;
constexpr int kHeightValue = 3;

constexpr int kMissionClearTop = 1;
constexpr int kMissionBirds = 2;
constexpr int kMissionDragons = 4;

struct Segment {
  Vec2 from;
  Vec2 along;  // unit length
  float length = 0;
  bool endsAtWall = false;
};

float RadiusOf(const Ball& ball) {
  return ball.c_collider ? ball.c_collider->radius() : Ball::ballRadius;
}

float ShotRadius() {
  const GameplayControl& gc = *GameplayControl::instance;
  const BulletBall* shot = gc.currentBulletBall.get();
  return shot && shot->coli2D ? shot->coli2D->radius() : kShotRadius;
}

// The height at which the shot's centre meets the ceiling's lower edge, level with row 0.
float CeilingLine(float shotRadius) {
  const Ball* corner = GameplayControl::instance->CellAt(0, 0);
  return (corner ? corner->worldPosition().y : 10.0f) - shotRadius;
}

Segment NextSegment(Vec2 from, Vec2 along, float ceiling) {
  const float wall = along.x > 0 ? GameplayControl::kWallLine : -GameplayControl::kWallLine;
  const float toWall = along.x != 0 ? (wall - from.x) / along.x : INFINITY;
  const float toCeiling = along.y > 0 ? (ceiling - from.y) / along.y : INFINITY;
  Segment s{from, along, std::min(toWall, toCeiling), toWall < toCeiling};
  s.length = std::max(0.0f, s.length);
  return s;
}

// The first board ball the segment touches, and how far along; bubbles let the shot through.
Ball* FirstTouch(const Segment& s, float shotRadius, float& at) {
  Ball* first = nullptr;
  at = s.length;
  for (const Handle<Ball>& handle : GameplayControl::instance->listEnabledBalls) {
    Ball* ball = handle.get();
    if (!ball || ball->isEmpty || ball->type() == BallSpriteType::b_a) continue;
    const float reach = shotRadius + RadiusOf(*ball);
    const Vec2 w = s.from - ball->worldPosition().xy();
    const float b = Vec2::Dot(w, s.along);
    const float c = Vec2::Dot(w, w) - reach * reach;
    const float disc = b * b - c;
    if (disc < 0) continue;
    const float t = c < 0 ? 0 : -b - std::sqrt(disc);
    if (t >= 0 && t <= at) {
      at = t;
      first = ball;
    }
  }
  return first;
}

bool IsRescued(BallSpriteType kind, int mission) {
  if (mission == kMissionBirds) return ball_kind::IsBird(kind);
  if (mission == kMissionDragons) return kind == BallSpriteType::b_i;
  return false;
}

// The group of `kind` that a ball of that kind in `landing` would join, landing included.
std::vector<Ball*> GroupAt(Ball& landing, BallSpriteType kind) {
  std::vector<Ball*> group{&landing};
  std::unordered_set<Ball*> seen{&landing};
  for (size_t i = 0; i < group.size(); ++i) {
    for (const Handle<Ball>& n : group[i]->satelliteBalls) {
      Ball* next = n.get();
      if (next && !next->isEmpty && next->type() == kind && seen.insert(next).second)
        group.push_back(next);
    }
  }
  return group;
}

// The balls still hanging from row 0 once `gone` have left and `landing` holds a ball: those
// reached through present neighbours from a row-0 ball, as the board's drop check finds them. A
// row-0 ball is reached back from its neighbours, so one left with none falls.
std::unordered_set<Ball*> Hanging(const std::unordered_set<Ball*>& gone, Ball& landing) {
  const auto holds = [&](Ball* b) { return b && (b == &landing || !b->isEmpty) && !gone.count(b); };
  std::vector<Ball*> todo;
  std::unordered_set<Ball*> hanging;
  for (int column = 0; column < GameplayControl::kColumns; ++column) {
    Ball* top = GameplayControl::instance->CellAt(0, column);
    if (holds(top)) todo.push_back(top);
  }
  while (!todo.empty()) {
    Ball* b = todo.back();
    todo.pop_back();
    for (const Handle<Ball>& n : b->satelliteBalls) {
      if (holds(n.get()) && hanging.insert(n.get()).second) todo.push_back(n.get());
    }
  }
  return hanging;
}
}  // namespace

Ball* ShotPlanner::LandingOf(Vec2 direction) {
  return Trace(direction).landing;
}

ShotPlanner::Path ShotPlanner::Trace(Vec2 direction) {
  const GameplayControl* gc = GameplayControl::instance;
  if (!gc || direction.y <= 0) return {};
  const float radius = ShotRadius();
  const float ceiling = CeilingLine(radius);
  Vec2 from = gc->bulletBallPos.xy();
  Vec2 along = direction.Normalized();
  for (int bounce = 0; bounce <= kMaxBounces; ++bounce) {
    const Segment s = NextSegment(from, along, ceiling);
    float at = 0;
    const bool offWall = bounce > 0;
    if (Ball* hit = FirstTouch(s, radius, at)) {
      if (hit->type() == BallSpriteType::b_k) return {};  // a fan swallows the shot
      const Vec2 contact = s.from + s.along * at;
      return {BulletBall::LandingCellNear(*hit, {contact.x, contact.y, 0}), offWall};
    }
    const Vec2 end = s.from + s.along * s.length;
    if (!s.endsAtWall) return {BulletBall::CeilingCellNear({end.x, end.y, 0}), offWall};
    from = end;
    along.x = -along.x;
  }
  return {};
}

std::optional<Vec3> ShotPlanner::PointerFor(Vec2 direction) {
  const GameplayControl* gc = GameplayControl::instance;
  if (!gc || direction.y <= 0) return std::nullopt;
  const Vec3 from = gc->bulletBallPos;
  const Vec2 d = direction.Normalized();
  // As far along the aim as the band and the screen allow: the farther, the truer the aim.
  const float bandTop = gc->minBoardYPos - kBandMargin;
  const float bandBottom = GameplayControl::kAimBandBottom + kBandMargin;
  float t = (bandTop - from.y) / d.y;
  if (d.x != 0) t = std::min(t, (std::copysign(kScreenHalfWidth, d.x) - from.x) / d.x);
  const Vec3 p{from.x + d.x * t, from.y + d.y * t, 0};
  if (!(p.y > bandBottom) || t <= 0) return std::nullopt;
  return p;
}

int ShotPlanner::Rate(BallSpriteType kind, Ball& landing, int& cleared, int& dropped) {
  const int mission = LevelControl::instance ? LevelControl::instance->missionId : 0;
  std::unordered_set<Ball*> gone;
  int value = 0;
  const std::vector<Ball*> group = GroupAt(landing, kind);
  if (ball_kind::IsColour(kind) && group.size() >= 3) {
    gone.insert(group.begin(), group.end());
    for (Ball* b : group) {
      if (mission == kMissionClearTop && b->y == 0 && b != &landing) value += kTopCellValue;
    }
  } else {
    value += kSameNeighbourValue * static_cast<int>(group.size() - 1);
  }
  cleared = static_cast<int>(gone.size());
  value += kClearValue * cleared;
  dropped = 0;
  if (cleared) {
    const auto hanging = Hanging(gone, landing);
    for (const Handle<Ball>& handle : GameplayControl::instance->listEnabledBalls) {
      Ball* b = handle.get();
      if (!b || b->isEmpty || gone.count(b) || hanging.count(b)) continue;
      ++dropped;
      if (IsRescued(b->type(), mission)) value += kRescueValue;
    }
  }
  value += kDropValue * dropped;
  // Between equal shots, the one that lands higher opens the board from the top.
  value += kHeightValue * (GameplayControl::kColumns * 2 - landing.y);
  return value;
}

std::optional<ShotPlanner::Plan> ShotPlanner::Best(BallSpriteType kind) {
  std::vector<Plan> ranked = Ranked(kind);
  if (ranked.empty()) return std::nullopt;
  return ranked.front();
}

std::vector<ShotPlanner::Plan> ShotPlanner::Ranked(BallSpriteType kind) {
  if (!GameplayControl::instance) return {};
  std::vector<Plan> plans;
  // Neighbouring aims that land in the same cell form a run; the bot aims at the middle of the
  // run, where a small slip of the finger still lands there.
  Ball* runLanding = nullptr;
  float runStart = 0;
  const auto endRun = [&](float runEnd) {
    if (!runLanding) return;
    const float middle = (runStart + runEnd) / 2;
    const Vec2 direction{std::cos(middle), std::sin(middle)};
    const auto pointer = PointerFor(direction);
    const Path path = Trace(direction);
    if (!pointer || path.landing != runLanding) return;
    Plan plan{*pointer, runLanding};
    plan.value = Rate(kind, *runLanding, plan.cleared, plan.dropped);
    plan.angle = middle;
    plan.offWall = path.offWall;
    plans.push_back(plan);
  };
  float angle = kFirstAngle;
  for (; angle < kPi - kFirstAngle; angle += kAngleStep) {
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    Ball* landing = PointerFor(direction) ? LandingOf(direction) : nullptr;
    if (landing == runLanding) continue;
    endRun(angle - kAngleStep);
    runLanding = landing;
    runStart = angle;
  }
  endRun(angle - kAngleStep);
  // Best first; of two runs into one cell only the better (the earlier of equals) stays.
  std::stable_sort(plans.begin(), plans.end(),
                   [](const Plan& a, const Plan& b) { return a.value > b.value; });
  std::unordered_set<Ball*> seen;
  std::erase_if(plans, [&](const Plan& p) { return !seen.insert(p.landing).second; });
  return plans;
}
