/*
 * Takes a fired ball from its contacts to its end. OnTriggerEnter sorts contacts by tag: a wall
 * mirrors the flight, while a board ball or the ceiling normally ends it. A touch is reported
 * after the body has moved on, so the landing code first works back to the point of contact and
 * then picks the nearest empty cell. The shot never joins the board itself: it copies its kind
 * into an existing cell, the board's timers are set and the shot is destroyed.
 */
#include "play/balls/bullet_ball.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "play/balls/ball.h"
#include "play/balls/ball_sound.h"
#include "play/board/endless_dragon.h"
#include "play/board/gameplay_control.h"
#include "play/effects/fan_ball_effect.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"

namespace {
constexpr float kFanMatchDelay = 0.3f;
constexpr float kLostShotMatchDelay = 0.1f;
constexpr float kSettleDelay = 0.3f;
constexpr float kExplosionLifetime = 1.0f;
constexpr float kFarAway = 100.0f;

float PlaneDistance(Vec3 a, Vec3 b) {
  return (a.xy() - b.xy()).Length();
}

// World y of the ceiling's lower edge (its box is never turned).
float CeilingUnderside(const SceneObject& ceiling) {
  const BoxCollider* box = ceiling.GetComponent<BoxCollider>();
  const float y = ceiling.transform().position().y;
  if (!box) return y;
  // Offset and size are in the ceiling's own units and must be scaled: at y 4 with offset 0,
  // height 1 and scale 2, the underside is at 4 - 0.5 * 2 = 3.
  return y + (box->offset().y - box->size().y / 2) * ceiling.transform().lossyScale().y;
}
}  // namespace

void BulletBall::Awake() {
  render = object().GetComponent<SpriteRenderer>();
  rig2D = object().GetComponent<Rigidbody>();
  coli2D = object().GetComponent<CircleCollider>();
  if (rig2D) rig2D->interpolate(true);
  // The shot stays inactive until other code activates it.
  object().SetActive(false);
}

void BulletBall::type(BallSpriteType kind) {
  _type = kind;
  Init();
}

void BulletBall::Init() {
  if (_type == BallSpriteType::b_power) {
    // Fills the count of balls the shot may go through, which PassThrough uses up.
    power = kPowerPasses;
    if (powerBallEffect) powerBallEffect.Instantiate(transform().position(), 0, &object());
  }
  if (render) render->sprite(ball_kind::SpriteOf(_type));
}

bool BulletBall::CheckIsSatelliteWithBall(const Ball& ball1, const Ball& ball2) {
  return Ball::CheckIsSatelliteWithBall(ball1, ball2);
}

void BulletBall::OnTriggerEnter(SceneObject& other) {
  // A shot that has settled or was discarded in this physics step takes no further contacts.
  if (object().destroyPending()) return;
  const std::string& tag = other.tag();
  if (tag == "Wall") {
    OnWall();
  } else if (tag == "DragonBall") {
    OnDragonBall(other);
  } else if (tag == "Ball") {
    if (Ball* hit = other.GetComponent<Ball>()) OnBoardBall(*hit);
  } else if (tag == "Board") {
    const LevelControl* lc = LevelControl::instance;
    // Only the endless mission lets the shot ignore the ceiling; without a LevelControl the
    // ceiling still counts.
    if (!lc || lc->missionId != LevelControl::kMissionEndless) OnCeiling(other);
  }
}

Vec3 BulletBall::flightPosition() const {
  // The drawn position may trail the body by part of a physics step.
  if (rig2D) return rig2D->position();
  return transform().position();
}

float BulletBall::radius() const {
  return coli2D ? coli2D->radius() : Ball::ballRadius;
}

Vec3 BulletBall::MovedBack(float travel) const {
  const Vec3 now = flightPosition();
  const Vec2 velocity = rig2D ? rig2D->velocity() : Vec2{};
  const float speed = velocity.Length();
  // A shot at rest has no direction to go back along, and the division below needs a speed other
  // than zero.
  if (speed == 0) return now;
  // Box2D reports a touch in the step after the one that made it: at most two steps back.
  travel = std::clamp(travel, 0.0f, 2 * speed * Time::fixedDeltaTime());
  Vec3 back = now - Vec3{velocity.x, velocity.y, 0} * (travel / speed);
  // Past the wall line the shot had not bounced yet: it was at the mirror image on its way in.
  const float wall = GameplayControl::kWallLine;
  // If the line were at 2, an x of 2.3 would become 1.7.
  if (back.x > wall) back.x = 2 * wall - back.x;
  if (back.x < -wall) back.x = -2 * wall - back.x;
  return back;
}

Vec3 BulletBall::ContactPosition(const Ball& hit) const {
  const Vec2 velocity = rig2D ? rig2D->velocity() : Vec2{};
  const float speed = velocity.Length();
  const float reach = radius() + (hit.c_collider ? hit.c_collider->radius() : Ball::ballRadius);
  const Vec2 fromHit = flightPosition().xy() - hit.worldPosition().xy();
  // Circles that do not overlap need no correction.
  if (speed == 0 || fromHit.Length() >= reach) return flightPosition();
  // Travel back along the flight until the two circles just touch: |fromHit - t v/|v|| = reach.
  const float along = (fromHit.x * velocity.x + fromHit.y * velocity.y) / speed;
  const float inside = reach * reach - fromHit.Length() * fromHit.Length();
  // This is the positive root of t * t - 2 * along * t - inside = 0. With reach 0.5 and a shot
  // flying straight up, 0.3 below the hit ball's centre, along is -0.3 and inside 0.16, so t =
  // -0.3 + 0.5 = 0.2 and the shot moves back to 0.5 below.
  return MovedBack(along + std::sqrt(along * along + inside));
}

Vec3 BulletBall::ContactPositionUnder(float ceilingY) const {
  const Vec2 velocity = rig2D ? rig2D->velocity() : Vec2{};
  const float overshoot = flightPosition().y + radius() - ceilingY;
  if (velocity.y <= 0 || overshoot <= 0) return flightPosition();
  // The overshoot is vertical, but the way back follows the slanted path: 0.1 too high at velocity
  // (3, 4) means 0.1 * 5 / 4 = 0.125 along the flight.
  return MovedBack(overshoot * velocity.Length() / velocity.y);
}

void BulletBall::OnWall() {
  if (!rig2D) return;
  const Vec3 at = flightPosition();
  const float wall = GameplayControl::kWallLine;
  if (!isFirstCollisionWithWall) {
    // The first bounce happens exactly where the launch path meets the wall line.
    rig2D->MovePosition({at.x > 0 ? wall : -wall, wallGoalY});
    isFirstCollisionWithWall = true;
  } else if (std::abs(at.x) > wall) {
    // The touch is reported after the step that went past the wall line: the ball goes on from
    // its mirror image, as if it had turned at the line, and is never drawn past the screen's edge.
    rig2D->MovePosition({(at.x > 0 ? 2 * wall : -2 * wall) - at.x, at.y});
  }
  const Vec2 v = rig2D->velocity();
  // Only x is reversed, so the shot keeps its speed and its climb.
  rig2D->velocity({-v.x, v.y});
}

void BulletBall::OnDragonBall(SceneObject& dragonBall) {
  GameplayControl& gc = *GameplayControl::instance;
  if (!gc.nextBulletBall) return;
  const EndlessDragon* dragon = dragonBall.GetComponentInParent<EndlessDragon>();
  // The dragon's kind goes to the next ball, not to this shot, which flies on after the touched
  // ball is removed.
  if (dragon && gc.nextBulletBallscr) gc.nextBulletBallscr->type(dragon->type());
  World::current().Destroy(dragonBall);
}

void BulletBall::OnBoardBall(Ball& hit) {
  GameplayControl& gc = *GameplayControl::instance;
  PlayBallSound(AudioClipType::AC_TOUCH_BALL);
  // LandingCellNear may look two rows below the hit ball, so the board is extended before the
  // search. With 10 rows, a hit in row 8 or 9 triggers this.
  if (hit.y >= static_cast<int>(gc.listAllBalls.size()) - 2) gc.AddBottomRow();
  // A ball of this kind is emptied by the touch and does not stop the shot.
  if (hit.type() == BallSpriteType::b_a) {
    hit.type(BallSpriteType::b_0);
    GameplayControl::Remove(gc.listEnabledBalls, &hit);
    return;
  }
  // Tested before the fan, so a shot with passes left goes through a fan instead of being
  // swallowed.
  if (PassThrough(hit)) return;
  if (hit.type() == BallSpriteType::b_k) {
    SwallowByFan(hit);
    return;
  }
  Ball* landing = ChooseLandingCell(hit);
  // With no empty cell in reach the shot disappears without leaving a ball, but the match timer is
  // still set.
  if (!landing) {
    debug::Log("Chiu thoi meo fix duoc ");
    Discard();
    gc.clearAllMatchedTimer = kLostShotMatchDelay;
    return;
  }
  Land(hit, *landing);
}

bool BulletBall::PassThrough(Ball& hit) {
  if (power <= 0) return false;
  // A b_j ball uses up all remaining passes at once. Any other kind costs one, even a protected
  // ball that stays in place.
  power = hit.type() == BallSpriteType::b_j ? 0 : power - 1;
  if (ball_kind::IsProtected(hit.type())) return true;
  // The special effect is chosen by the ball's kind, which clearing resets to b_0, so it has to be
  // set off first.
  if (ball_kind::IsBlast(hit.type())) hit.ActiveSpecialEffect();
  hit.Clear(0, false);
  return true;
}

void BulletBall::SwallowByFan(const Ball& fan) {
  if (fanBallEffect) {
    // The spiral takes over the shot's place and kind here, before the shot is discarded.
    SceneObject& spiral = fanBallEffect.Instantiate(flightPosition());
    if (auto* effect = spiral.GetComponent<FanBallEffect>()) {
      effect->type(_type);
      effect->targetPos = fan.worldPosition();
    }
  }
  debug::Log("Destro if hit fan");
  Discard();
  GameplayControl::instance->clearAllMatchedTimer = kFanMatchDelay;
}

Ball* BulletBall::ChooseLandingCell(const Ball& hit) const {
  return LandingCellNear(hit, ContactPosition(hit));
}

// Prefers the empty neighbours of the hit ball. Only when none is free does it scan the hit row
// and the two rows below it across all columns; nullptr means that these are full too.
Ball* BulletBall::LandingCellNear(const Ball& hit, Vec3 contact) {
  Ball* best = nullptr;
  float bestDistance = kFarAway;
  auto consider = [&](Ball* cell) {
    if (!cell || !cell->isEmpty) return;
    const float distance = Vec3::Distance(cell->worldPosition(), contact);
    // The strict comparison keeps the first of two equally near cells.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = cell;
    }
  };
  for (const Handle<Ball>& neighbour : hit.satelliteBalls) consider(neighbour.get());
  if (best) return best;
  const GameplayControl& gc = *GameplayControl::instance;
  for (int column = 0; column < GameplayControl::kColumns; ++column) {
    for (int row = hit.y; row <= hit.y + 2; ++row) consider(gc.CellAt(row, column));
  }
  return best;
}

Ball* BulletBall::CeilingCellNear(Vec3 contact) {
  const GameplayControl& gc = *GameplayControl::instance;
  Ball* cell = nullptr;
  float bestDistance = kFarAway;
  for (int column = 0; column < GameplayControl::kColumns; ++column) {
    // Only the top row can hold a ball that touched the ceiling; nullptr means that it has no
    // empty cell.
    Ball* candidate = gc.CellAt(0, column);
    if (!candidate || !candidate->isEmpty) continue;
    const float distance = PlaneDistance(candidate->worldPosition(), contact);
    if (distance < bestDistance) {
      bestDistance = distance;
      cell = candidate;
    }
  }
  return cell;
}

void BulletBall::Land(Ball& hit, Ball& landing) {
  GameplayControl& gc = *GameplayControl::instance;
  gc.listEnabledBalls.emplace_back(landing);
  // The kind must be set before CheckMatch, which compares it with the neighbours' kinds.
  landing.type(_type);
  hit.Vibrate(landing);
  // The push spreads one ring outwards from the hit ball, and Vibrate also uncovers covered balls
  // among these neighbours.
  for (const Handle<Ball>& neighbour : hit.satelliteBalls) {
    if (neighbour) neighbour->Vibrate(hit);
  }
  // A true result leads to the ordinary match search. Otherwise no search starts from here, and
  // the level is lost if no balls are left to shoot.
  if (ActiveSpecialBall(nullptr, landing)) {
    landing.CheckMatch();
  } else if (LevelControl* lc = LevelControl::instance; lc && lc->numBall() < 1) {
    lc->Lose();
  }
  gc.moveBoardTimer = kSettleDelay;
  Discard();
}

void BulletBall::OnCeiling(const SceneObject& ceiling) {
  GameplayControl& gc = *GameplayControl::instance;
  gc.moveBoardTimer = kSettleDelay;
  gc.clearAllMatchedTimer = kSettleDelay;
  Ball* cell = CeilingCellNear(ContactPositionUnder(CeilingUnderside(ceiling)));
  // A power shot does not settle in the cell; the cell only marks the centre of the blast.
  if (cell && _type == BallSpriteType::b_power) {
    PowerBlastAtCeiling(*cell);
  } else {
    // No nudge and no special handling here: a booster that reaches the ceiling stays as a ball.
    if (cell) {
      gc.listEnabledBalls.emplace_back(*cell);
      cell->type(_type);
      cell->CheckMatch();
    }
    debug::Log("Destro if hit on board");
  }
  Discard();
}

void BulletBall::PowerBlastAtCeiling(Ball& cell) {
  GameplayControl& gc = *GameplayControl::instance;
  PlayBallSound(AudioClipType::AC_POWER_SHOT);
  gc.clearAllMatchedTimer = kSettleDelay;
  if (bombPrefap) {
    World::current().Destroy(bombPrefap.Instantiate(flightPosition()), kExplosionLifetime);
  }
  for (const Handle<Ball>& neighbour : cell.satelliteBalls) {
    // These clears give no points, and protected kinds survive the blast.
    if (neighbour && !ball_kind::IsProtected(neighbour->type())) neighbour->Clear(0, false);
  }
  gc.moveBoardTimer = kSettleDelay;
  debug::Log("Destro if is power hit on board");
}

void BulletBall::Discard() {
  // The object can still receive contacts while its destruction is pending, which is why
  // OnTriggerEnter tests for that first.
  World::current().Destroy(object());
}
