/*
 * Checks which scene object hears of a press and its release. Each test feeds pointer events at
 * screen pixels worked out from world points, steps the engine, and compares the calls that a
 * recorder beside each collider has noted. The press picks the object by its collider, and the
 * release goes to that same object wherever the pointer is by then.
 */
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/screen_to_world.h"
#include "support/engine_fixture.h"

namespace {
// Notes the calls in the order they arrive, so a missing, doubled or swapped one shows in a single
// comparison.
class PointerRecorder : public Component {
 public:
  void OnPointerDown() override { events.push_back("down"); }
  void OnPointerUp() override { events.push_back("up"); }
  std::vector<std::string> events;
};

class PointerDispatchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Screen() inverts the default view, so a conversion set earlier must not be in force.
    ScreenToWorld::Set(nullptr);
    left = Button("left", {-1.5f, 0, 0});
    right = Button("right", {1.5f, 0, 0});
  }

  PointerRecorder* Button(const char* name, Vec3 at) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().position(at);
    object.AddComponent<BoxCollider>().size({1, 1});
    return &object.AddComponent<PointerRecorder>();
  }

  // The screen pixel that the default view shows at a world point.
  static Vec2 Screen(Vec2 world) {
    // About 92.3 pixels for each unit: world x -1.5 lands at 270 - 138.5 = 131.5, and world y 0 at
    // 480, half way down.
    const float pixelsPerUnit =
        ScreenToWorld::kDefaultHeight / (2 * ScreenToWorld::kDefaultHalfHeight);
    return {ScreenToWorld::kDefaultWidth / 2 + world.x * pixelsPerUnit,
            ScreenToWorld::kDefaultHeight / 2 - world.y * pixelsPerUnit};
  }

  using Events = std::vector<std::string>;
  PointerRecorder* left = nullptr;
  PointerRecorder* right = nullptr;
};

TEST_F(PointerDispatchTest, PressAndReleaseOverAColliderReachItsObject) {
  Input::FeedPointerDown(Screen({-1.5f, 0.2f}));
  Step();
  EXPECT_EQ(left->events, Events({"down"}));
  Input::FeedPointerUp(Screen({-1.4f, 0.1f}));
  Step();
  EXPECT_EQ(left->events, Events({"down", "up"}));
  EXPECT_TRUE(right->events.empty());
}

TEST_F(PointerDispatchTest, ReleaseElsewhereStillReachesThePressedObjectOnly) {
  Input::FeedPointerDown(Screen({-1.5f, 0}));
  Step();
  Input::FeedPointerMove(Screen({1.5f, 0}));
  Step();
  Input::FeedPointerUp(Screen({1.5f, 0}));
  Step();
  EXPECT_EQ(left->events, Events({"down", "up"}));
  EXPECT_TRUE(right->events.empty());
}

TEST_F(PointerDispatchTest, PressOnEmptySpaceOrAnInactiveObjectReachesNothing) {
  right->object().SetActive(false);
  // The first press falls in the gap between the two buttons, the second on the inactive one. Both
  // releases are over left, which must hear nothing because no press began on it.
  for (Vec2 world : {Vec2{0, 0}, Vec2{1.5f, 0}}) {
    Input::FeedPointerDown(Screen(world));
    Step();
    Input::FeedPointerUp(Screen({-1.5f, 0}));
    Step();
  }
  EXPECT_TRUE(left->events.empty());
  EXPECT_TRUE(right->events.empty());
}

TEST_F(PointerDispatchTest, TapWithinOneFrameAndTheNearerOfOverlappingColliders) {
  // Same place as left but at z -1 instead of 0: the lower z is the nearer and takes both calls,
  // and left behind it gets none.
  PointerRecorder* front = Button("front", {-1.5f, 0, -1});
  Input::FeedPointerDown(Screen({-1.5f, 0}));
  Input::FeedPointerUp(Screen({-1.5f, 0}));
  Step();
  EXPECT_EQ(front->events, Events({"down", "up"}));
  EXPECT_TRUE(left->events.empty());
}

TEST_F(PointerDispatchTest, ReleaseSkipsAnObjectDeactivatedOrDestroyedWhilePressed) {
  Input::FeedPointerDown(Screen({-1.5f, 0}));
  Step();
  // The press was delivered while the object was active; once it is inactive the release is
  // dropped, not kept for later.
  left->object().SetActive(false);
  Input::FeedPointerUp(Screen({-1.5f, 0}));
  Step();
  EXPECT_EQ(left->events, Events({"down"}));

  Input::FeedPointerDown(Screen({1.5f, 0}));
  Step();
  EXPECT_EQ(right->events, Events({"down"}));
  SceneObject::Destroy(right->object());
  Step();
  Input::FeedPointerUp(Screen({1.5f, 0}));
  Step();  // the handle to the pressed object reads empty: nothing is called
  // The object is looked up by name because right points to a component of the destroyed object
  // and must not be read any more.
  EXPECT_EQ(SceneObject::Find("right"), nullptr);
}
}  // namespace
