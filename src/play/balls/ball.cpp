#include "play/balls/ball.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "play/balls/ball_rewards.h"
#include "play/balls/ball_sound.h"
#include "play/board/board_grid.h"
#include "play/effects/drop_ball_effect.h"
#include "play/level/level_rules.h"

Handle<Ball> Ball::instance;

namespace {
constexpr float kNeighbourDistance = 0.6f;
constexpr int kMaxNeighbours = 6;
constexpr float kDragonRaise = 0.225f;
constexpr float kClearBoardMoveDelay = 0.3f;
constexpr float kMatchDelay = 0.1f;
constexpr float kBurstLifetime = 1.0f;
}  // namespace

void Ball::Awake() {
  instance = this;
  if (!render && sprite) render = sprite->GetComponent<SpriteRenderer>();
  if (!c_collider) c_collider = object().GetComponent<CircleCollider>();
}

void Ball::Start() {
  const LevelRules* lc = LevelRules::current();
  if (y == 0 && lc && lc->missionId == LevelRules::kMissionClearTop && fourStarPrefaps) {
    fourStar = fourStarPrefaps.Instantiate(worldPosition(), 0, &object());
    haveFourStar = true;
  }
}

Vec3 Ball::boardPosition() const {
  return transform().localPosition();
}
Vec3 Ball::worldPosition() const {
  return transform().position();
}

void Ball::type(BallSpriteType kind) {
  _type = kind;
  Init();
}

void Ball::Init() {
  if (_type == BallSpriteType::b_0) {
    if (BoardGrid* gc = BoardGrid::current()) {
      BoardGrid::Remove(gc->listEnabledBalls, this);
    }
    if (render) render->enabled(false);
    if (c_collider) c_collider->enabled(false);
    isEmpty = true;
    return;
  }
  if (render && !render->enabled()) {
    render->enabled(true);
    if (c_collider) c_collider->enabled(true);
  }
  isEmpty = false;
  if (_type == BallSpriteType::b_i && dragonPrefap) {
    dragon = dragonPrefap.Instantiate(worldPosition() + Vec3{0, kDragonRaise, 0}, 0, &object());
  }
  if (_type == BallSpriteType::b_k) StartRoutine(FanRotation());
  if (ball_kind::IsBird(_type)) StartBirdLooks();
  isActivatedSpecialEffect = false;
  if (render) render->sprite(ball_kind::SpriteOf(_type));
}

void Ball::GetSatelliteBalls() {
  satelliteBalls.clear();
  const BoardGrid& gc = *BoardGrid::current();
  const Vec3 here = boardPosition();
  // Cells are children of the board, so board positions measure the same distances as world
  // ones; and a row's index in the grid is its cells' row, so only the rows beside it can touch.
  const int last = static_cast<int>(gc.listAllBalls.size()) - 1;
  for (int row = std::max(0, y - 1); row <= std::min(last, y + 1); ++row) {
    int found = 0;
    for (const Handle<Ball>& cell : gc.listAllBalls[static_cast<size_t>(row)]) {
      const Ball* other = cell.get();
      if (!other) continue;
      const float distance = (other->boardPosition().xy() - here.xy()).Length();
      if (distance < kNeighbourDistance && distance > 0) {
        satelliteBalls.emplace_back(cell);
        if (++found == kMaxNeighbours) break;
      }
    }
  }
  // Deepest row first, in the found order within a row: a stable insertion sort of at most six
  // entries, which unlike std::stable_sort needs no buffer (endless mode re-runs this as rows
  // scroll in, where a frame must not allocate).
  for (size_t i = 1; i < satelliteBalls.size(); ++i) {
    for (size_t j = i; j > 0 && satelliteBalls[j - 1]->y < satelliteBalls[j]->y; --j) {
      std::swap(satelliteBalls[j - 1], satelliteBalls[j]);
    }
  }
}

void Ball::CheckMatch() {
  BoardGrid& gc = *BoardGrid::current();
  gc.clearAllMatchedTimer = kMatchDelay;
  for (const Handle<Ball>& neighbour : satelliteBalls) {
    Ball* other = neighbour.get();
    if (!other || other->_type != _type || BoardGrid::Contains(gc.listMatchingBalls, other)) {
      continue;
    }
    gc.listMatchingBalls.emplace_back(neighbour);
    other->CheckMatch();
  }
}

void Ball::AddToNoDropList() {
  BoardGrid& gc = *BoardGrid::current();
  for (const Handle<Ball>& neighbour : satelliteBalls) {
    Ball* other = neighbour.get();
    if (!other || other->isEmpty || BoardGrid::Contains(gc.listNoDropBalls, other)) continue;
    gc.listNoDropBalls.emplace_back(neighbour);
    if (gc.isTestDrop) other->type(BallSpriteType::b_9);
    other->AddToNoDropList();
  }
}

bool Ball::CheckIsSatelliteWithBall(const Ball& ball1, const Ball& ball2) {
  return std::any_of(ball1.satelliteBalls.begin(), ball1.satelliteBalls.end(),
                     [&](const Handle<Ball>& n) { return n.get() == &ball2; });
}

void Ball::Clear(float time, bool haveEffect) {
  BoardGrid::current()->moveBoardTimer = kClearBoardMoveDelay;
  if (birdWiggleCall) CancelInvoke(birdWiggleCall);
  birdWiggleCall = {};
  if (dragon) World::current().Destroy(*dragon);
  // One ball, one payout: a ball already scored or dropped in this shot leaves without points.
  if (haveEffect && isPaidFor) haveEffect = false;
  if (haveEffect) isPaidFor = true;
  StartRoutine(ClearRoutine(time, haveEffect));
}

Routine Ball::ClearRoutine(float time, bool haveEffect) {
  co_await WaitForSeconds(time);
  // Another clear (a blast, then the match after it) may have emptied the cell already; clearing
  // it again must not score, sound or burst a second time.
  if (isEmpty) {
    isPaidFor = false;
    co_return;
  }
  UncoverNeighbours();
  if (haveFourStar) LaunchTarget(targetFourStarPrefap, worldPosition());
  // The marker flies off as the target; the ceiling keeps no star for an empty cell.
  if (fourStar) World::current().Destroy(*fourStar);
  if (haveEffect) ScoreClear();
  _type = BallSpriteType::b_0;
  Init();
  BoardGrid::Remove(BoardGrid::current()->listEnabledBalls, this);
  isPaidFor = false;
  haveFourStar = false;
}

void Ball::UncoverNeighbours() {
  for (const Handle<Ball>& neighbour : satelliteBalls) {
    if (Ball* other = neighbour.get(); other && ball_kind::IsCovered(other->_type)) {
      other->ActiveSpecialEffect();
    }
  }
}

void Ball::ScoreClear() {
  BoardGrid& gc = *BoardGrid::current();
  PlayBallSound(AudioClipType::AC_BREAK);
  const int points = 5 * gc.combo + 5;
  const Vec3 at = worldPosition();
  if (scoreEffectNumberPrefap) ShowScoreNumber(scoreEffectNumberPrefap, at, points);
  if (LevelRules* lc = LevelRules::current()) lc->score(lc->score() + points);
  gc.power(gc.power() + points);
  if (ballClearEffect) World::current().Destroy(ballClearEffect.Instantiate(at), kBurstLifetime);
}

void Ball::Drop() {
  // A ball that is already leaving with points, or already falling, does not fall (again).
  if (isPaidFor || isEmpty) return;
  isPaidFor = true;
  const int mission = LevelRules::current() ? LevelRules::current()->missionId : 0;
  const Vec3 at = worldPosition();
  if (mission == LevelRules::kMissionRescueBirds && ball_kind::IsBird(_type)) {
    LaunchTarget(targetEggBallPrefap, at, _type);
  } else if (mission == LevelRules::kMissionRescueDragon && _type == BallSpriteType::b_i) {
    PlayBallSound(AudioClipType::AC_DRAGON_RESCURE);
    LaunchTarget(targetDragonPrefap, at + Vec3{0, kDragonRaise, 0});
  } else if (mission != 2 && mission != 4 &&
             (_type == BallSpriteType::b_g || _type == BallSpriteType::b_h)) {
    // Animals of these kinds simply leave the board.
  } else if (ballDropEffectPrefap) {
    SceneObject& falling = ballDropEffectPrefap.Instantiate(at);
    if (auto* effect = falling.GetComponent<DropBallEffect>()) effect->type(_type);
  }
  Clear(0, false);
}
