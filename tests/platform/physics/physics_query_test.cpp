/*
 * Checks point queries against colliders placed by transforms, parents and bodies. The tests build
 * small hierarchies, change them, and ask whether a collider is found at its new place and gone
 * from the old one. A collider belongs to the nearest enabled body on its own object or above it,
 * and otherwise stands on its own and follows its transform. Several queries come straight after a
 * change with no Step between, so a change must show in queries at once.
 */
#include <functional>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {
using PhysicsQueryTest = EngineTest;

// Compares addresses and ignores other hits, so it suits points where shapes may overlap; it can't
// show that a collider is alone there.
bool Finds(Vec2 point, const Collider& collider) {
  for (Collider* found : Physics::OverlapPoint(point)) {
    if (found == &collider) return true;
  }
  return false;
}

TEST_F(PhysicsQueryTest, OverlapPointFindsOnlyTheShapeUnderThePoint) {
  SceneObject& boxObject = SceneObject::Create("box");
  boxObject.transform().position({2, 0, 0});
  auto& box = boxObject.AddComponent<BoxCollider>();
  // Centred on x = 2, this covers x from 1.5 to 2.5 and y from -1 to 1; the cases probe 0.05 to
  // either side of the edges.
  box.size({1, 2});
  SceneObject& circleObject = SceneObject::Create("circle");
  circleObject.transform().position({-2, 0, 0});
  auto& circle = circleObject.AddComponent<CircleCollider>();
  circle.radius(0.5f);
  // The offset puts the circle's centre at (-2, 1), so the object's own position, one unit below,
  // lies outside the 0.5 radius.
  circle.offset({0, 1});
  circle.isTrigger(true);

  struct Case {
    Vec2 point;
    // Null means that no collider may be found at the point.
    const Collider* expected;
  };
  const Case cases[] = {
      {{2, 0}, &box},     {{2.45f, 0.95f}, &box}, {{2.55f, 0}, nullptr}, {{2, 1.05f}, nullptr},
      {{-2, 1}, &circle}, {{-2, 1.45f}, &circle}, {{-2, 0}, nullptr},    {{0, 0}, nullptr},
  };
  for (const Case& c : cases) {
    const std::vector<Collider*> found = Physics::OverlapPoint(c.point);
    if (c.expected) {
      ASSERT_EQ(found.size(), 1u) << c.point.x << "," << c.point.y;
      EXPECT_EQ(found.front(), c.expected);
    } else {
      EXPECT_TRUE(found.empty()) << c.point.x << "," << c.point.y;
    }
  }
}

TEST_F(PhysicsQueryTest, ChildCollidersAreShapesOfTheParentBodyAndMoveWithIt) {
  SceneObject& board = SceneObject::Create("board");
  auto& body = board.AddComponent<Rigidbody>();
  body.bodyType(Rigidbody::BodyType::kKinematic);
  std::vector<CircleCollider*> cells;
  for (int i = 0; i < 3; ++i) {
    SceneObject& cell = SceneObject::Create("cell", &board);
    cell.transform().localPosition({static_cast<float>(i), 0, 0});
    cells.push_back(&cell.AddComponent<CircleCollider>());
    cells.back()->radius(0.25f);
  }
  Step();
  for (auto* cell : cells) EXPECT_EQ(cell->attachedRigidbody(), &body);
  EXPECT_TRUE(Finds({2, 0}, *cells[2]));

  board.transform().position({0, -3, 0});
  EXPECT_FALSE(Finds({2, 0}, *cells[2]));
  EXPECT_TRUE(Finds({2, -3}, *cells[2]));

  board.transform().rotation(90);
  // Turned 90 degrees, the cell's local (2, 0) becomes (0, 2); the board at (0, -3) puts it at (0,
  // -1).
  EXPECT_TRUE(Finds({0, -1}, *cells[2]));

  // A cell nudged on the board moves its shape on the body.
  cells[1]->transform().localPosition({1, 0.5f, 0});
  EXPECT_TRUE(Finds({-0.5f, -2}, *cells[1]));
  // The old place is 0.5 from the new centre, outside the 0.25 radius.
  EXPECT_FALSE(Finds({0, -2}, *cells[1]));
}

TEST_F(PhysicsQueryTest, ColliderMovedToAnotherBodyFollowsThatBody) {
  SceneObject& first = SceneObject::Create("first");
  first.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
  SceneObject& second = SceneObject::Create("second");
  second.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kStatic);
  SceneObject& cell = SceneObject::Create("cell", &first);
  auto& collider = cell.AddComponent<CircleCollider>();
  collider.radius(0.25f);
  Step();
  // Both parents stand at the origin, so the change of parent alone moves nothing; only the later
  // moves tell which body holds the shape.
  cell.transform().SetParent(&second.transform());
  second.transform().position({4, 0, 0});
  EXPECT_TRUE(Finds({4, 0}, collider));
  EXPECT_EQ(collider.attachedRigidbody(), second.GetComponent<Rigidbody>());
  first.transform().position({-4, 0, 0});
  EXPECT_TRUE(Finds({4, 0}, collider));
}

TEST_F(PhysicsQueryTest, ColliderWithoutABodyFollowsItsTransform) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& wall = SceneObject::Create("wall", &parent);
  auto& collider = wall.AddComponent<BoxCollider>();
  collider.size({0.2f, 4});
  Step();
  EXPECT_TRUE(Finds({0, 1.9f}, collider));
  parent.transform().position({2.8f, 0, 0});
  EXPECT_FALSE(Finds({0, 1.9f}, collider));
  EXPECT_TRUE(Finds({2.8f, 1.9f}, collider));
  // Cuts the half-height from 2 to 1, so y = 1.9 falls outside and 0.9 stays inside.
  wall.transform().localScale({1, 0.5f, 1});
  EXPECT_FALSE(Finds({2.8f, 1.9f}, collider));
  EXPECT_TRUE(Finds({2.8f, 0.9f}, collider));
}

// A shape sits where every transform between it and its body puts it, however far up the move
// was made, after the shapes had stood still for steps: each move, turn, scale or re-parenting
// below the body, the body's own scale, and a body that comes in between.
TEST_F(PhysicsQueryTest, ShapesFollowEveryTransformBetweenThemAndTheirBody) {
  SceneObject& board = SceneObject::Create("board");
  board.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
  SceneObject& row = SceneObject::Create("row", &board);
  SceneObject& otherRow = SceneObject::Create("other row", &board);
  otherRow.transform().localPosition({0, 2, 0});
  SceneObject& cell = SceneObject::Create("cell", &row);
  cell.transform().localPosition({1, 0, 0});
  auto& cellCollider = cell.AddComponent<CircleCollider>();
  cellCollider.radius(0.25f);
  // Nothing in this chain has a Rigidbody, so it checks the same rule for a collider standing on
  // its own.
  SceneObject& stand = SceneObject::Create("stand");
  SceneObject& arm = SceneObject::Create("arm", &stand);
  SceneObject& wall = SceneObject::Create("wall", &arm);
  wall.transform().localPosition({1, 0, 0});
  auto& wallCollider = wall.AddComponent<BoxCollider>();
  wallCollider.size({0.2f, 0.2f});

  struct Case {
    const char* what;
    std::function<void()> change;
    const Collider* collider;
    Vec2 now;
    Vec2 before;
  };
  // The order matters: changes add up, so each case starts from the state the ones before it left,
  // and `before` is where its collider stood then.
  const Case cases[] = {
      {"row moved",
       [&] {
         row.transform().localPosition({0, -1, 0});
       },
       &cellCollider,
       {1, -1},
       {1, 0}},
      {"row turned", [&] { row.transform().localRotation(90); }, &cellCollider, {0, 0}, {1, -1}},
      {"row scaled",
       [&] {
         // With the earlier turn still in place, the cell's local (1, 0) is scaled to (2, 0),
         // turned to (0, 2) and moved by the row's (0, -1) to (0, 1).
         row.transform().localScale({2, 2, 1});
       },
       &cellCollider,
       {0, 1},
       {0, 0}},
      {"cell moved to the other row",
       [&] { cell.transform().SetParent(&otherRow.transform(), false); },
       &cellCollider,
       {1, 2},
       {0, 1}},
      {"board scaled",
       [&] {
         board.transform().localScale({2, 2, 1});
       },
       &cellCollider,
       {2, 4},
       {1, 2}},
      {"a body on the other row, moved",
       [&] {
         // The nearer body takes the cell over from the board's, yet the board's scale of 2 still
         // counts: y = 3 * 2 = 6 and x = 1 * 2 = 2.
         otherRow.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
         otherRow.transform().localPosition({0, 3, 0});
       },
       &cellCollider,
       {2, 6},
       {2, 4}},
      {"stand moved",
       [&] {
         stand.transform().localPosition({-3, 0, 0});
       },
       &wallCollider,
       {-2, 0},
       {1, 0}},
      {"arm turned", [&] { arm.transform().localRotation(90); }, &wallCollider, {-3, 1}, {-2, 0}},
  };
  for (const Case& c : cases) {
    Step(3);  // the shapes stand still for a few steps first
    c.change();
    Step();
    EXPECT_TRUE(Finds(c.now, *c.collider)) << c.what;
    EXPECT_FALSE(Finds(c.before, *c.collider)) << c.what;
  }
}

TEST_F(PhysicsQueryTest, InactiveDisabledAndDestroyedCollidersHaveNoShape) {
  SceneObject& board = SceneObject::Create("board");
  board.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
  SceneObject& cell = SceneObject::Create("cell", &board);
  auto& collider = cell.AddComponent<CircleCollider>();
  Step();
  ASSERT_TRUE(Finds({0, 0}, collider));

  cell.SetActive(false);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
  cell.SetActive(true);
  EXPECT_TRUE(Finds({0, 0}, collider));

  // The cell itself stays switched on; an inactive parent is enough to remove its shape.
  board.SetActive(false);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
  board.SetActive(true);
  EXPECT_TRUE(Finds({0, 0}, collider));
  EXPECT_EQ(collider.attachedRigidbody(), board.GetComponent<Rigidbody>());

  collider.enabled(false);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
  collider.enabled(true);
  EXPECT_TRUE(Finds({0, 0}, collider));

  // Destroying the board takes its child cell along, so `collider` must not be used after this.
  SceneObject::Destroy(board);
  Step();
  EXPECT_TRUE(Physics::OverlapPoint({0, 0}).empty());
}

TEST_F(PhysicsQueryTest, CollidersOfADisabledBodyFallBackToTheirOwnStaticBody) {
  SceneObject& board = SceneObject::Create("board");
  auto& body = board.AddComponent<Rigidbody>();
  body.bodyType(Rigidbody::BodyType::kKinematic);
  SceneObject& cell = SceneObject::Create("cell", &board);
  auto& collider = cell.AddComponent<CircleCollider>();
  Step();
  // With its body off, the collider keeps a shape but reports no attached body, and still follows
  // the board's transform.
  body.enabled(false);
  EXPECT_TRUE(Finds({0, 0}, collider));
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  board.transform().position({3, 0, 0});
  EXPECT_TRUE(Finds({3, 0}, collider));
}
}  // namespace
