// Aiming with the line of dots, shooting on release, preparing and swapping the shot ball, and
// the power bar.
#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "play/balls/ball.h"
#include "play/balls/ball_sound.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/bullet_ball_change_effect.h"
#include "play/effects/direct_dot.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"

namespace {
// Index 15 is also the last of the 16 dots, which Aim places but never shows, so a touch found
// there hides nothing.
constexpr int kNoDot = 15;  // "no dot yet" for the first mirrored dot and the first touching dot
constexpr int kDotsAfterBend = 4;
constexpr int kShownDots = 15;
constexpr float kNextBallDelay = 0.2f;
constexpr int kPowerFull = 1000;

Vec3 PointerInWorld() {
  const Camera* camera = Camera::main();
  if (!camera) return {};
  Vec3 p = camera->ScreenToWorldPoint(Input::pointerPosition());
  p.z = 0;
  return p;
}
}  // namespace

// Release is handled apart from aiming, because the pointer may be let go once aiming is no longer
// allowed and the dots and the press must be cleared then too. Shoot has to run before isPressed
// is reset, since ReadyToShoot reads it.
void GameplayControl::AimAndShoot() {
  const LevelControl* lc = LevelControl::instance;
  if (Input::GetPointer() && lc && lc->numBall() >= 1 && Time::timeScale() > 0 && canShot &&
      currentBulletBall && currentBulletBall->object().activeInHierarchy()) {
    Aim(PointerInWorld());
  }
  if (Input::GetPointerUp()) {
    if (ReadyToShoot()) Shoot(PointerInWorld());
    HideDots();
    isPressed = false;
  }
}

// The caller has checked currentBulletBall. Leaving the aim band drops the press, so a release out
// there fires nothing; coming back with the pointer still held takes it up again.
void GameplayControl::Aim(Vec3 pointer) {
  if (!(pointer.y > kAimBandBottom) || !(pointer.y < minBoardYPos)) {
    isPressed = false;
    HideDots();
    return;
  }
  const Vec3 shot = currentBulletBall->transform().position();
  const Vec2 direction = (pointer.xy() - shot.xy()).Normalized();
  isPressed = true;
  int firstMirrored = kNoDot;
  int firstTouching = kNoDot;
  // Balls are compared in board coordinates: the board is only ever moved, never turned.
  const Vec2 boardOrigin = Board ? Board->transform().position().xy() : Vec2{};
  const int dotCount = std::min(kDotCount, static_cast<int>(directDotList.size()));
  for (int i = 0; i < dotCount; ++i) {
    // Dots stand half a unit apart, so dot 6 is 3 units along the path. A dot 0.2 beyond a wall
    // line is mirrored to 0.2 inside it.
    Vec2 q = shot.xy() + direction * (static_cast<float>(i) / 2);
    if (q.x > kWallLine) {
      q.x = 2 * kWallLine - q.x;
      firstMirrored = std::min(firstMirrored, i);
    }
    if (q.x < -kWallLine) {
      q.x = -2 * kWallLine - q.x;
      firstMirrored = std::min(firstMirrored, i);
    }
    DirectDot& dot = *directDotList[static_cast<size_t>(i)];
    dot.transform().position({q.x, q.y, shot.z});
    dot.isHitingOnBall = false;
    const Vec2 onBoard = q - boardOrigin;
    for (auto ball = listEnabledBalls.rbegin(); ball != listEnabledBalls.rend(); ++ball) {
      if (*ball && ((*ball)->boardPosition().xy() - onBoard).Length() <= kDotHitDistance) {
        dot.isHitingOnBall = true;
        firstTouching = i;
        break;
      }
    }
    // Later dots keep their old place and flag; the loop below hides them through the
    // firstTouching test.
    if (firstTouching < kNoDot) break;
  }
  for (int i = 0; i < std::min(kShownDots, dotCount); ++i) {
    DirectDot& dot = *directDotList[static_cast<size_t>(i)];
    // With the first mirrored dot at 6, dots up to 9 may show; a first touch at 8 cuts that to 7.
    dot.object().SetActive(i < firstTouching && i < firstMirrored + kDotsAfterBend &&
                           !dot.isHitingOnBall);
  }
}

void GameplayControl::HideDots() {
  for (const Handle<DirectDot>& dot : directDotList) {
    if (dot) dot->object().SetActive(false);
  }
}

bool GameplayControl::ReadyToShoot() const {
  // No shot leaves while the game is frozen, also when aiming began before it froze.
  if (Time::timeScale() <= 0) return false;
  // Aiming goes on while the board slides, but a shot has to wait until it rests.
  return isPressed && canShot && !isMovingBoard && ShotBallInHand();
}

bool GameplayControl::ShotBallInHand() const {
  if (!currentBulletBall) return false;
  const BulletBall& shot = *currentBulletBall;
  // Zero velocity rules out a ball in flight; the active test rules out one hidden until its slide
  // arrives.
  return shot.rig2D && shot.rig2D->velocity().Length() == 0 && shot.object().activeInHierarchy();
}

void GameplayControl::Shoot(Vec3 pointer) {
  BulletBall& shot = *currentBulletBall;
  const Vec3 from = shot.transform().position();
  const Vec2 direction = (pointer.xy() - from.xy()).Normalized();
  // A release right on the shot ball has no direction: firing it would use a shot and leave the
  // ball sitting in the shooter under the next one.
  if (direction == Vec2{}) return;
  shot.rig2D->velocity(direction * kShotSpeed);
  firedShots_.emplace_back(shot);
  const float wall = pointer.x > 0 ? kWallLine : -kWallLine;
  // Height at which the straight path meets the wall line: from (0, -3) along (0.6, 0.8), a wall
  // at x = 3 would give -3 + 0.8 * 3 / 0.6 = 1.
  shot.wallGoalY = from.y + direction.y * (wall - from.x) / direction.x;
  StartRoutine(CreateNewShotBall());
  if (LevelControl* lc = LevelControl::instance) lc->numBall(lc->numBall() - 1);
  debug::Log("shot fired");
}

void GameplayControl::CreateNewBulletBall() {
  StartRoutine(CreateNewShotBall());
}

Routine GameplayControl::CreateNewShotBall() {
  const LevelControl* lc = LevelControl::instance;
  if (!lc || lc->numBall() <= 1) co_return;
  co_await WaitForSeconds(kNextBallDelay);
  SceneObject& shot = bulletBallPrefap.Instantiate(bulletBallPos);
  // Kept inactive until the slide's Finish shows it with the kind it carried; until then
  // ShotBallInHand refuses to fire it.
  shot.SetActive(false);
  currentBulletBall = shot.GetComponent<BulletBall>();
  if (nextBulletBall) StartBallChange(nextBulletBallPos, *nextBulletBall, shot);
}

void GameplayControl::StartBallChange(Vec3 at, SceneObject& from, SceneObject& to) {
  SceneObject& slide = moveBulletBallEffectPrefap.Instantiate(at);
  if (auto* effect = slide.GetComponent<BulletBallChangeEffect>()) {
    effect->startObj = from;
    effect->endObj = to;
    effect->Move();
  }
}

void GameplayControl::ChangeBallClick() {
  const LevelControl* lc = LevelControl::instance;
  if (Time::timeScale() != 1 || !currentBulletBall ||
      !ball_kind::IsColour(currentBulletBall->type()) || !lc || lc->numBall() <= 1 ||
      !nextBulletBall) {
    return;
  }
  PlayBallSound(AudioClipType::AC_SWAP_BALL);
  SceneObject& shot = currentBulletBall->object();
  // The slide out of the display has to finish first: its Finish refills the display with a random
  // colour, which the second slide then overwrites with the shot ball's old kind. Each slide reads
  // its kind at its start, before either end is rewritten.
  StartBallChange(nextBulletBallPos, *nextBulletBall, shot);
  StartBallChange(bulletBallPos, shot, *nextBulletBall);
}

// The bar holds 0 to 1000. Exactly 1000 shows it full; 1001 empties it, drops the excess and turns
// the shot ball into a power ball. Negative values become 0.
void GameplayControl::power(int value) {
  _power = value;
  if (value > kPowerFull) {
    PlayBallSound(AudioClipType::AC_POWER_FULL);
    _power = 0;
    StartRoutine(ChangeBulletBallToPower());
  }
  _power = std::max(_power, 0);
  if (powerBar) powerBar->fillAmount(static_cast<float>(_power) / kPowerFull);
}

Routine GameplayControl::ChangeBulletBallToPower() {
  co_await WaitForNextFrame();
  // A ball still sliding in gets its kind when the slide ends, which would overwrite the power
  // kind, so this waits until the ball is active.
  while (!currentBulletBall || !currentBulletBall->object().activeInHierarchy()) {
    co_await WaitForNextFrame();
  }
  currentBulletBall->type(BallSpriteType::b_power);
}
