/*
 * Drives bodies through whole frames with Step and compares their transforms and physics positions
 * with values worked out by hand. Frames last 1/60 s while physics advances in fixed steps of 0.02
 * s, so a frame may hold no physics step, and the checks count steps or allow for one. Transforms
 * and bodies feed each other: physics moves a dynamic body's transform, game code can place it,
 * and a kinematic body follows its transform.
 */
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {
using PhysicsMotionTest = EngineTest;

Rigidbody& Ball(const char* name, Vec2 at, float gravityScale = 1) {
  SceneObject& object = SceneObject::Create(name);
  object.transform().position(at);
  object.AddComponent<CircleCollider>().radius(0.25f);
  auto& body = object.AddComponent<Rigidbody>();
  body.gravityScale(gravityScale);
  return body;
}

// Whole fixed steps in the game time so far.
int StepsSoFar() {
  // The small term guards against a quotient such as 24.9999999, which would floor to 24 when 25
  // steps have run.
  return static_cast<int>(std::floor(Time::time() / Time::fixedDeltaTime() + 1e-6));
}

TEST_F(PhysicsMotionTest, GravityScaleTwoFallsTwiceAsFarInFixedSteps) {
  Rigidbody& normal = Ball("normal", {-5, 0}, 1);
  Rigidbody& heavy = Ball("heavy", {5, 0}, 2);
  Step(30);  // 0.5 s: 25 steps of 0.02 s
  ASSERT_EQ(StepsSoFar(), 25);
  // Semi-implicit Euler: after n steps the fall is g h^2 n (n + 1) / 2.
  const float h = Time::fixedDeltaTime();
  // For n = 25 this gives about 1.275, against 1.226 from g t^2 / 2, so the tolerance can tell the
  // stepped sum from the continuous fall.
  const float expected = 9.81f * h * h * 25 * 26 / 2;
  const float normalFall = -normal.transform().position().y;
  const float heavyFall = -heavy.transform().position().y;
  EXPECT_NEAR(normalFall, expected, 1e-4f);
  EXPECT_NEAR(heavyFall, 2 * normalFall, 1e-4f);
  EXPECT_NEAR(normal.velocity().y, -9.81f * h * 25, 1e-4f);
}

TEST_F(PhysicsMotionTest, TimeScaleZeroStopsEveryBodyUntilItIsRaised) {
  Rigidbody& ball = Ball("ball", {0, 0});
  ball.velocity({3, 0});
  ball.angularVelocity(300);
  Step(10);
  Time::timeScale(0);
  const Vec3 position = ball.transform().position();
  const float rotation = ball.transform().rotation();
  Step(30);
  EXPECT_EQ(ball.transform().position(), position);
  EXPECT_EQ(ball.transform().rotation(), rotation);
  EXPECT_NEAR(ball.angularVelocity(), 300, 1e-3f);
  Time::timeScale(1);
  // Three frames are 0.05 s, at least two fixed steps whatever time was left over, so the body
  // must have moved.
  Step(3);
  EXPECT_GT(ball.transform().position().x, position.x);
  EXPECT_LT(ball.transform().position().y, position.y);
  EXPECT_NE(ball.transform().rotation(), rotation);
}

TEST_F(PhysicsMotionTest, InterpolatedBodyIsDrawnBetweenItsLastTwoSteps) {
  Rigidbody& smooth = Ball("smooth", {0, 0}, 0);
  smooth.interpolate(true);
  smooth.velocity({1, 0});
  Rigidbody& stepped = Ball("stepped", {0, 5}, 0);
  stepped.velocity({1, 0});
  Step(2);
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    // On the first pass t is 0.05 with two steps done: the stepped ball is at 0.04, the smooth one
    // halfway between 0.02 and 0.04, at 0.03.
    const double t = Time::time();
    // One step behind the physics, but moving every frame.
    EXPECT_NEAR(smooth.transform().position().x, t - Time::fixedDeltaTime(), 1e-4) << frame;
    EXPECT_NEAR(stepped.transform().position().x, StepsSoFar() * Time::fixedDeltaTime(), 1e-4);
    EXPECT_NEAR(smooth.position().x, stepped.position().x, 1e-5f);
  }
}

TEST_F(PhysicsMotionTest, PlacingTheTransformMovesTheBodyAndKeepsItsVelocity) {
  for (bool interpolate : {false, true}) {
    Rigidbody& ball = Ball("ball", {0, 0}, 0);
    ball.interpolate(interpolate);
    ball.velocity({1, 0});
    Step(10);
    // The ball has only reached about x = 0.16, so a drawn position still blended with the old one
    // would miss 5 by far more than one step of 0.02.
    ball.transform().position({5, 5, 0});
    Step();
    EXPECT_NEAR(ball.position().y, 5, 1e-5f) << interpolate;
    EXPECT_NEAR(ball.position().x, 5, 0.021f) << interpolate;
    EXPECT_NEAR(ball.transform().position().x, 5, 0.021f) << interpolate;
    EXPECT_EQ(ball.velocity(), Vec2(1, 0)) << interpolate;
    SceneObject::Destroy(ball.object());
    Step();
  }
}

TEST_F(PhysicsMotionTest, BodyAddedAfterItsColliderTakesTheColliderAlong) {
  SceneObject& object = SceneObject::Create("late body");
  auto& collider = object.AddComponent<CircleCollider>();
  collider.radius(0.25f);
  Step();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  auto& body = object.AddComponent<Rigidbody>();
  Step(30);
  const Vec2 now = object.transform().position().xy();
  EXPECT_LT(now.y, -1);
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  // The shape the collider had before the body came must not stay behind at the origin.
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
  ASSERT_EQ(Physics::OverlapPoint(now).size(), 1u);
}

TEST_F(PhysicsMotionTest, KinematicBodyFollowsItsTransformExactlyAndShowsNoVelocity) {
  class Slide : public Component {
   public:
    void Update() override { transform().Translate({0.03f, -0.02f, 0}); }
  };
  SceneObject& board = SceneObject::Create("board");
  auto& body = board.AddComponent<Rigidbody>();
  body.bodyType(Rigidbody::BodyType::kKinematic);
  auto& slide = board.AddComponent<Slide>();
  SceneObject& cell = SceneObject::Create("cell", &board);
  cell.transform().localPosition({1, 0, 0});
  auto& collider = cell.AddComponent<CircleCollider>();
  // Smaller than the 0.036 the board moves each frame, so a shape one frame behind would miss the
  // query point.
  collider.radius(0.01f);
  Vec3 expected;
  for (int frame = 0; frame < 60; ++frame) {
    // Summed frame by frame like the transform, so both round alike and can be compared exactly.
    expected += Vec3{0.03f, -0.02f, 0};
    Step();
    // Game code owns the transform of a kinematic body: physics never writes it back.
    ASSERT_EQ(board.transform().position(), expected) << frame;
    ASSERT_EQ(body.velocity(), Vec2{}) << frame;
  }
  const Vec2 cellAt = cell.transform().position().xy();
  const std::vector<Collider*> found = Physics::OverlapPoint(cellAt);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front(), &collider);
  EXPECT_NEAR(body.position().x, expected.x, 1e-5f);

  slide.enabled(false);
  board.transform().position({0, 20, 0});  // a jump, not a glide
  Step(2);
  EXPECT_NEAR(body.position().y, 20, 1e-5f);
  EXPECT_EQ(Physics::OverlapPoint({1, 20}).size(), 1u);
}

TEST_F(PhysicsMotionTest, DynamicBallRestsOnAStaticBox) {
  SceneObject& floor = SceneObject::Create("floor");
  floor.transform().position({0, -1, 0});
  floor.AddComponent<BoxCollider>().size({10, 1});
  Rigidbody& ball = Ball("ball", {0, 1});
  // Two seconds: the 1.25 fall takes about half a second, and the rest lets the ball settle.
  Step(120);
  // The floor's top is at -0.5; the ball's radius is 0.25.
  EXPECT_NEAR(ball.transform().position().y, -0.25f, 0.02f);
  EXPECT_NEAR(ball.velocity().y, 0, 0.05f);
}
}  // namespace
