/*
 * Drives the small effects around the shooter one at a time: next-ball choice, shot swap, aim
 * dots, fan spiral, spinner and pause-proof particles. A test builds an object or a level, lets
 * frames pass with Step, then reads the component's public state. Tests that need a shooter call
 * BuildLevel and WaitUntilReady before touching the shot.
 */
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/particle_burst.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/direct_dot.h"
#include "play/effects/fan_ball_effect.h"
#include "play/effects/next_bullet_ball.h"
#include "play/effects/rotat_script.h"
#include "play/effects/simulate_particle.h"
#include "support/ball_kind_printer.h"
#include "support/board_scene.h"

namespace {
class BallEffectsTest : public BoardTest {};

TEST_F(BallEffectsTest, TheFirstNextBallIsOneOfTheFirstFourColours) {
  // Twenty seeds give twenty separate draws, so a range one too wide is likely to show.
  for (uint32_t seed = 0; seed < 20; ++seed) {
    Random::Seed(seed);
    SceneObject& object = SceneObject::Create("next");
    auto& next = object.AddComponent<NextBulletBall>();
    Step();
    EXPECT_GE(ball_kind::Value(next.type()), 1);
    EXPECT_LE(ball_kind::Value(next.type()), 4);
  }
}

TEST_F(BallEffectsTest, ASwapDuringWhichTheLevelEndsCompletesInOneFrame) {
  BuildLevel({"12341234123"});
  WaitUntilReady();
  Shot()->type(BallSpriteType::b_1);
  gc().nextBulletBallscr->type(BallSpriteType::b_3);
  // The end flag goes up before the click, so the whole swap runs with the level already over and
  // has a single frame to finish.
  gc().endGame = true;
  gc().ChangeBallClick();
  Step();
  EXPECT_EQ(Shot()->type(), BallSpriteType::b_3);
  EXPECT_EQ(gc().nextBulletBallscr->type(), BallSpriteType::b_1);
}

TEST_F(BallEffectsTest, AimDotsShowTheKindBeingAimed) {
  BuildLevel({"12341234123"});
  WaitUntilReady();
  Shot()->type(BallSpriteType::b_p);
  PressAt({0, 0, 0});
  Step();
  EXPECT_EQ(gc().directDotList[0]->type(), BallSpriteType::b_p);
}

TEST_F(BallEffectsTest, TheFanSpiralShrinksIntoTheFanAndIsGoneAfterASecond) {
  SceneObject& object = SceneObject::Create("spiral");
  object.transform().position({1, 0, 0});
  auto& spiral = object.AddComponent<FanBallEffect>();
  spiral.targetPos = {0, 0, 0};
  // The handle turns false when the object is destroyed, so it can still be asked after the last
  // Step, when the plain reference would dangle.
  Handle<SceneObject> alive = object;
  Step(30);
  ASSERT_TRUE(alive);
  EXPECT_LT(alive->transform().position().Length(), 1);
  EXPECT_LT(alive->transform().localScale().x, 0.6f);
  Step(32);
  EXPECT_FALSE(alive);
}

TEST_F(BallEffectsTest, RotatScriptTurnsClockwiseOneDegreePerFrame) {
  SceneObject& object = SceneObject::Create("spinner");
  object.AddComponent<RotatScript>();
  Step(10);
  EXPECT_FLOAT_EQ(object.transform().localRotation(), -10);
}

TEST_F(BallEffectsTest, ParticlesUnderSimulateParticleMoveOnlyWhileThePauseHoldsThemStill) {
  SceneObject& object = SceneObject::Create("burst");
  auto& burst = SceneObject::Create("child", &object).AddComponent<ParticleBurst>();
  // On game time the burst stands still by itself at time scale 0, so movement after that comes
  // from SimulateParticle on the parent.
  burst.clock(ParticleClock::kGameTime);
  burst.particleLifetime(5);
  object.AddComponent<SimulateParticle>();
  Step();
  burst.Play();
  Time::timeScale(0);
  const Vec2 before = burst.particles().front().offset;
  Step(5);
  EXPECT_NE(burst.particles().front().offset, before);
  Time::timeScale(1);
}
}  // namespace
