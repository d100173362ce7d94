// Lookups of an object's components by type: remembered between calls, and so checked here
// against every change that must make them look again.

#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"

namespace {
class Shape : public Component {};
class Square : public Shape {};
class Circle : public Shape {};
class Label : public Component {};

std::vector<Shape*> ShapesOf(const SceneObject& object) {
  std::vector<Shape*> shapes;
  object.ForEachComponent<Shape>([&](Shape& shape) { shapes.push_back(&shape); });
  return shapes;
}

using ComponentLookupTest = EngineTest;

TEST_F(ComponentLookupTest, LookupsFollowAddedAndDestroyedComponents) {
  SceneObject& object = SceneObject::Create("holder");
  EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
  EXPECT_EQ(object.GetComponent<Label>(), nullptr);
  EXPECT_TRUE(ShapesOf(object).empty());

  Square& square = object.AddComponent<Square>();
  Label& label = object.AddComponent<Label>();
  Circle& circle = object.AddComponent<Circle>();
  EXPECT_EQ(object.GetComponent<Shape>(), &square) << "the first added of the type";
  EXPECT_EQ(object.GetComponent<Circle>(), &circle);
  EXPECT_EQ(object.GetComponent<Label>(), &label);
  EXPECT_EQ(ShapesOf(object), (std::vector<Shape*>{&square, &circle}));

  // Marked for destruction: no longer found, already in the same frame.
  world().Destroy(square);
  EXPECT_EQ(object.GetComponent<Shape>(), &circle);
  EXPECT_EQ(object.GetComponent<Square>(), nullptr);
  EXPECT_EQ(ShapesOf(object), (std::vector<Shape*>{&circle}));
  Step();
  EXPECT_EQ(object.GetComponent<Shape>(), &circle);
  EXPECT_EQ(object.GetComponent<Label>(), &label);

  Square& another = object.AddComponent<Square>();
  EXPECT_EQ(ShapesOf(object), (std::vector<Shape*>{&circle, &another}));
  EXPECT_EQ(object.GetComponent<Square>(), &another);
}

TEST_F(ComponentLookupTest, AVisitMayLookUpOtherTypesOfTheSameObject) {
  SceneObject& object = SceneObject::Create("holder");
  Square& square = object.AddComponent<Square>();
  Circle& circle = object.AddComponent<Circle>();
  Label& label = object.AddComponent<Label>();
  std::vector<Shape*> visited;
  object.ForEachComponent<Shape>([&](Shape& shape) {
    visited.push_back(&shape);
    // Each lookup of a new type adds to what the object remembers while the visit goes on.
    EXPECT_EQ(object.GetComponent<Label>(), &label);
    EXPECT_EQ(object.GetComponent<Circle>(), &circle);
  });
  EXPECT_EQ(visited, (std::vector<Shape*>{&square, &circle}));
}

// Looks up a sibling as its object is destroyed.
class SiblingProbe : public Component {
 public:
  explicit SiblingProbe(bool* foundLabel) : foundLabel_(foundLabel) {}
  void OnDestroy() override { *foundLabel_ = object().GetComponent<Label>() != nullptr; }

 private:
  bool* foundLabel_;
};

TEST_F(ComponentLookupTest, ComponentsDestroyedBeforeASiblingAreGoneForItsOnDestroy) {
  SceneObject& object = SceneObject::Create("holder");
  object.AddComponent<Label>();
  bool foundLabel = true;
  object.AddComponent<SiblingProbe>(&foundLabel);
  Step();
  ASSERT_NE(object.GetComponent<Label>(), nullptr);
  world().Destroy(object);
  world().EndFrame();
  EXPECT_FALSE(foundLabel) << "the label went first, as components go in the order added";
}
}  // namespace
