/*
 * Describes the objects that play makes many times over: board balls, the shot, falling balls,
 * effects and the pictures that fly to a counter. Each public function returns a Template, which
 * pairs a name with a function that dresses a root object with pictures, colliders, bodies and
 * scripts. Templates nest: a ball or target first makes the templates of its effects, captures
 * them by value and stores them in its script's fields. Many pictures are added without a sprite,
 * leaving the choice to code that knows the ball's kind or state. Layers are given relative to
 * shared order constants, so an offset such as +1 or -1 decides what covers what.
 */
#include "scenes/play_templates.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/particle_burst.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/endless_dragon.h"
#include "play/effects/bullet_ball_change_effect.h"
#include "play/effects/direct_dot.h"
#include "play/effects/drop_ball_effect.h"
#include "play/effects/fan_ball_effect.h"
#include "play/effects/get_star_effect.h"
#include "play/effects/number_sprites.h"
#include "play/effects/target_effect.h"
#include "scenes/play_art.h"
#include "scenes/play_layout.h"

namespace play_templates {
namespace {
using namespace play_layout;
using scenes::AddPicture;
using scenes::ArtOfWidth;
using scenes::CreatePicture;

// A scale on the transform and not a width like the art sizes below: the aim dot starts without a
// sprite, so there is no art to size.
constexpr float kAimDotScale = 0.36f;
constexpr float kBlastWidth = 2.4f;
constexpr float kShardsWidth = 0.8f;
constexpr float kDragonFigureWidth = 0.62f;
constexpr float kTargetPictureWidth = 0.5f;
constexpr float kFlyingStarWidth = 0.5f;
constexpr float kGlowWidth = 0.9f;
constexpr float kDragonBodyRadius = 0.3f;
constexpr float kEndlessDragonLife = 14.0f;  // long enough to cross the board and fly off

// A trigger reports overlaps without pushing anything. The collider is returned so that the caller
// can set its radius, which has to be done for each use.
template <class T>
T& AddTrigger(SceneObject& object) {
  auto& collider = object.AddComponent<T>();
  collider.isTrigger(true);
  return collider;
}

// The body is dynamic, so gravityScale decides whether it falls: 0 leaves its motion to whatever
// velocity it is given, and 1 applies full gravity.
Rigidbody& AddBody(SceneObject& object, float gravityScale) {
  auto& body = object.AddComponent<Rigidbody>();
  body.bodyType(Rigidbody::BodyType::kDynamic);
  body.gravityScale(gravityScale);
  return body;
}

// For example, "bomb_blast" becomes "art/effects/bomb_blast.svg".
const Sprite* EffectArt(const std::string& name, float worldWidth) {
  return ArtOfWidth("art/effects/" + name + ".svg", worldWidth);
}

// A burst of small particles, on game time so that it freezes with the game.
ParticleBurst& AddBurst(SceneObject& object, int count, float speed, Color colour) {
  // Sets the values the bursts share and returns the component, so a caller can override some of
  // them afterwards, as GroupBurst and StarBurst do.
  auto& burst = object.AddComponent<ParticleBurst>();
  burst.count(count);
  burst.speed(speed);
  burst.particleLifetime(0.45f);
  burst.gravity(4);
  burst.size(0.12f);
  burst.color(colour);
  // Drawn at the same 0.12 as the particle size above; change the two together.
  burst.sprite(EffectArt("burst_particle", 0.12f));
  burst.clock(ParticleClock::kGameTime);
  return burst;
}

Template Burst(const std::string& name, int count, float speed, Color colour) {
  return Template(name, [=](SceneObject& root) { AddBurst(root, count, speed, colour); });
}

// A mission target: a picture that flies to the mission icon and counts on arrival.
Template Target(const std::string& name, int missionId, const Sprite* picture) {
  // Made once per call of Target and captured by value, so every target spawned from the template
  // shares this one description of its arrival burst.
  const Template arrival = Burst("TargetArrival", 14, 2.5f, {1, 0.95f, 0.6f, 1});
  return Template(name, [=](SceneObject& root) {
    root.tag("TargetEffect");
    AddPicture(root, picture, order::kFlyingTarget);
    auto& target = root.AddComponent<TargetEffect>();
    target.missionId = missionId;
    target.targetParticlePrefap = arrival;
  });
}
}  // namespace

// The eleven nested templates are made here, outside the lambda, so that filling a board with
// balls does not build them again for each ball.
Template BoardBall() {
  const Template bomb = Bomb();
  const Template lightning = Lightning();
  const Template uncover = Uncover();
  const Template number = ScoreNumber();
  const Template dragon = DragonFigure();
  const Template star = StarMarker();
  const Template burst = ClearBurst();
  const Template falling = FallingBall();
  const Template targetStar = TargetStar();
  const Template targetDragon = TargetDragon();
  const Template targetBird = TargetBird();
  return Template("Ball", [=](SceneObject& root) {
    root.tag("Ball");
    // The cell's own picture: the bubble drawn behind a bird.
    AddPicture(root, nullptr, order::kBall - 1);
    AddTrigger<CircleCollider>(root).radius(Ball::ballRadius);
    // A ball has two pictures. The root's lies one layer behind and this child's in front, and it
    // is the child that Ball receives as its sprite; swapping them would put the bird behind its
    // bubble.
    SceneObject& picture = SceneObject::Create("sprite", &root);
    AddPicture(picture, nullptr, order::kBall);
    auto& ball = root.AddComponent<Ball>();
    ball.sprite = picture;
    ball.bombPrefap = bomb;
    ball.electricPrefap = lightning;
    ball.iceClearEffectPrefap = uncover;
    ball.scoreEffectNumberPrefap = number;
    ball.dragonPrefap = dragon;
    ball.fourStarPrefaps = star;
    ball.ballClearEffect = burst;
    ball.ballDropEffectPrefap = falling;
    ball.targetFourStarPrefap = targetStar;
    ball.targetDragonPrefap = targetDragon;
    ball.targetEggBallPrefap = targetBird;
  });
}

Template ShotBall() {
  const Template fan = FanEffect();
  const Template glow = PowerGlow();
  const Template bomb = Bomb();
  const Template lightning = Lightning();
  const Template uncover = Uncover();
  return Template("BulletBall", [=](SceneObject& root) {
    AddPicture(root, nullptr, order::kShot);
    // No gravity, so the shot is not pulled down on its way to the board.
    AddBody(root, 0);
    // The shot has a radius of its own, separate from the Ball::ballRadius of the balls it meets,
    // so the two can be tuned apart.
    AddTrigger<CircleCollider>(root).radius(kShotRadius);
    auto& shot = root.AddComponent<BulletBall>();
    shot.fanBallEffect = fan;
    shot.powerBallEffect = glow;
    shot.bombPrefap = bomb;
    shot.electricPrefaps = lightning;
    shot.iceClearEffectPrefap = uncover;
  });
}

Template AimDot() {
  return Template("DirectDot", [](SceneObject& root) {
    AddPicture(root, nullptr, order::kBall + 1);
    root.transform().localScale({kAimDotScale, kAimDotScale, 1});
    root.AddComponent<DirectDot>();
  });
}

Template SwapEffect() {
  return Template("BulletBallChangeEffect", [](SceneObject& root) {
    AddPicture(root, nullptr, order::kShot + 1);
    root.AddComponent<BulletBallChangeEffect>();
  });
}

Template FallingBall() {
  return Template("DropBall", [](SceneObject& root) {
    root.tag("DropBall");
    AddPicture(root, nullptr, order::kFallingBall);
    // Full gravity, unlike the shot. Interpolation smooths the drawn position between physics
    // steps, which would otherwise show as jerks in a fast fall.
    AddBody(root, 1).interpolate(true);
    // Solid, so the catch walls turn it back towards the jars; the jars' triggers still see it.
    auto& collider = root.AddComponent<CircleCollider>();
    collider.radius(Ball::ballRadius);
    collider.collisionGroup(kFallingBallGroup);
    root.AddComponent<DropBallEffect>();
  });
}

Template EndlessDragon() {
  return Template("EndlessDragon", [](SceneObject& root) {
    AddPicture(root, EffectArt("dragon_figure", 0.9f), order::kEffect);
    AddBody(root, 0);
    AddTrigger<CircleCollider>(root).radius(kDragonBodyRadius);
    // The carried ball hangs 0.35 below the dragon and is drawn over it. It has its own tag and
    // trigger, so a hit on the ball can be told from a hit on the body.
    SceneObject& carried =
        CreatePicture("DragonBall", &root, {0, -0.35f, 0}, nullptr, order::kEffect + 1);
    carried.tag("DragonBall");
    AddTrigger<CircleCollider>(carried).radius(Ball::ballRadius);
    // The leading :: is needed: inside this namespace the plain name means the function being
    // defined, which hides the component class.
    auto& dragon = root.AddComponent<::EndlessDragon>();
    dragon.ball = carried;
    // The countdown starts as the dragon is built, so one that nobody hits is still removed after
    // 14 seconds.
    SceneObject::Destroy(root, kEndlessDragonLife);
  });
}

Template FanEffect() {
  return Template("FanBallEffect", [](SceneObject& root) {
    AddPicture(root, nullptr, order::kEffect);
    root.AddComponent<FanBallEffect>();
  });
}

Template ClearBurst() {
  return Burst("ClearBurst", 10, 2.2f, {1, 1, 1, 1});
}

Template GroupBurst() {
  return Template("GroupBurst", [](SceneObject& root) {
    // Count and speed are 0 because they depend on the group. Both have to be set before the burst
    // is played, or it has no particles to show.
    ParticleBurst& burst = AddBurst(root, 0, 0, {1, 1, 1, 1});
    burst.playOnEnable(false);  // played once the group's size is known
    burst.particleLifetime(0.7f);
    burst.gravity(2.5f);
    burst.speedSpread(0.6f);
  });
}

// The result popup's stars burst while the game is frozen, so on real time.
Template StarBurst() {
  return Template("StarBurst", [](SceneObject& root) {
    // AddBurst has already chosen game time, so the clock must be changed after it returns.
    AddBurst(root, 16, 2.5f, {1, 0.9f, 0.4f, 1}).clock(ParticleClock::kRealTime);
  });
}

Template Bomb() {
  return Template("Bomb", [](SceneObject& root) {
    AddPicture(root, EffectArt("bomb_blast", kBlastWidth), order::kEffect);
    AddBurst(root, 24, 4.0f, {1, 0.8f, 0.3f, 1});
  });
}

Template Lightning() {
  return Template("Lightning", [](SceneObject& root) {
    // Twice the half width, so the bolt reaches from one side of the visible area to the other.
    const float width = 2 * kVisibleHalfWidth;
    AddPicture(root, EffectArt("lightning_bolt", width), order::kEffect);
  });
}

Template Uncover() {
  return Template("Uncover", [](SceneObject& root) {
    AddPicture(root, EffectArt("ice_shards", kShardsWidth), order::kEffect);
    AddBurst(root, 8, 1.8f, {0.85f, 0.97f, 1, 1});
  });
}

Template ScoreNumber() {
  return Template("ScoreNumber", [](SceneObject& root) {
    auto& number = root.AddComponent<NumberSprites>();
    // Must be set before the second loop, which reads it to place the digits.
    number.charDistance = kScoreDigitDistance;
    for (int digit = 0; digit < 10; ++digit) {
      // The index is the digit itself, so sprNumber[7] holds the picture of 7.
      number.sprNumber[static_cast<size_t>(digit)] =
          ArtOfWidth("art/digits/" + std::to_string(digit) + ".svg", kScoreDigitWidth);
    }
    for (int slot = 0; slot < NumberSprites::kSlotCount; ++slot) {
      // Slots run to the right from the root at twice charDistance: with a distance d they stand
      // at 0, 2d, 4d and so on. They start without a sprite, so a slot that is never filled shows
      // nothing.
      const Vec3 at{2 * number.charDistance * static_cast<float>(slot), 0, 0};
      number.numbers[static_cast<size_t>(slot)] =
          CreatePicture("digit" + std::to_string(slot), &root, at, nullptr, order::kRisingNumber);
    }
  });
}

Template DragonFigure() {
  return Template("DragonFigure", [](SceneObject& root) {
    AddPicture(root, EffectArt("dragon_figure", kDragonFigureWidth), order::kBall + 2);
  });
}

Template StarMarker() {
  return Template("StarMarker", [](SceneObject& root) {
    // The picture sits on a raised child, so the marker's root can be placed right at a ball's
    // centre.
    CreatePicture("picture", &root, {0, kStarMarkerAboveCentre, 0},
                  ArtOfWidth("art/ui/star_marker.svg", kStarMarkerWidth), order::kBall + 3);
  });
}

Template PowerGlow() {
  return Template("PowerGlow", [](SceneObject& root) {
    // One layer below the shot, so the rays show around the ball without covering it.
    AddPicture(root, EffectArt("light_rays", kGlowWidth), order::kShot - 1);
  });
}

Template TargetStar() {
  return Target("TargetStar", 1, ArtOfWidth("art/ui/star_on.svg", kTargetPictureWidth));
}

Template TargetBird() {
  // No picture is fixed here, unlike the star and the dragon, so the spawner has to supply one for
  // the target to be seen.
  return Target("TargetBird", 2, nullptr);
}

Template TargetDragon() {
  return Target("TargetDragon", 4, EffectArt("dragon_figure", kTargetPictureWidth));
}

// Carries two bursts, one for its appearance and one for its arrival, and flies one layer above
// the mission targets.
Template FlyingStar() {
  const Template arrival = Burst("StarArrival", 16, 2.5f, {1, 0.9f, 0.4f, 1});
  const Template appear = Burst("StarAppear", 12, 2.0f, {1, 1, 0.8f, 1});
  return Template("GetStarEffect", [=](SceneObject& root) {
    AddPicture(root, EffectArt("flying_star", kFlyingStarWidth), order::kFlyingTarget + 1);
    auto& star = root.AddComponent<GetStarEffect>();
    star.targetParticlePrefap = arrival;
    star.instanceEffectPrefap = appear;
  });
}

}  // namespace play_templates
