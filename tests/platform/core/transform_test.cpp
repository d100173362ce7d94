/*
 * Checks how a transform's local pose and its parent's pose combine into a world pose, and what a
 * change of parent does to each. The tests build small hierarchies, move or reparent one object,
 * and compare positions within a small tolerance because the values are floats. Parent and child
 * links are checked from both ends.
 */
#include "platform/core/scene_object.h"
#include "support/engine_fixture.h"

namespace {
using TransformTest = EngineTest;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(TransformTest, WorldPositionComposesParentPositionRotationAndScale) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.transform().localPosition({1, 2, 0});
  parent.transform().localRotation(90);
  parent.transform().localScale({2, 2, 1});
  SceneObject& child = SceneObject::Create("child", &parent);
  child.transform().localPosition({1, 0, 0});
  // The parent scales (1, 0) to (2, 0), its quarter turn makes that (0, 2), and its position (1,
  // 2) brings it to (1, 4).
  ExpectNear(child.transform().position(), {1, 4, 0});
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
  ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPositionUnlessAskedNotTo) {
  SceneObject& board = SceneObject::Create("board");
  board.transform().localPosition({0, 0.3f, 0});
  SceneObject& ball = SceneObject::Create("ball");
  ball.transform().position({-2.5f, -0.45f, 0});
  ball.transform().SetParent(&board.transform());
  // The world y stays at -0.45, so the local y becomes -0.45 - 0.3 = -0.75.
  ExpectNear(ball.transform().localPosition(), {-2.5f, -0.75f, 0});
  ExpectNear(ball.transform().position(), {-2.5f, -0.45f, 0});
  board.transform().position({0, 5, 0});
  ExpectNear(ball.transform().position(), {-2.5f, 4.25f, 0});

  SceneObject& other = SceneObject::Create("other");
  other.transform().localPosition({10, 0, 0});
  ball.transform().SetParent(&other.transform(), false);
  // With false the local position stays instead: 10 - 2.5 = 7.5.
  ExpectNear(ball.transform().position(), {7.5f, -0.75f, 0});
  EXPECT_EQ(board.transform().childCount(), 0);
  EXPECT_EQ(other.transform().GetChild(0), &ball.transform());
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b", &a);
  // Accepting this would make a and b each other's ancestors, a loop with no root.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}
}  // namespace
