/*
 * Checks how the world changes scenes: a requested load waits for the end of the frame, destroys
 * the objects not marked as kept, and builds the new scene by running the callback registered
 * under its name. The tests step the engine frame by frame and look up which objects are left. The
 * last one adds an engine system that samples a start counter at each draw, which shows the order
 * of loading, starting and drawing.
 */
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine_system.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_registry.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"

namespace {
class SceneLoadingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneRegistry::Register("scn_a", [] {
      SceneObject::Create("a-object");
      // Runs again on each load of scn_a, so the second load asks for Music while the first one
      // still lives.
      World::current().KeptObject("Music", [](SceneObject&) {});
    });
    SceneRegistry::Register("scn_b", [] { SceneObject::Create("b-object"); });
  }
};

TEST_F(SceneLoadingTest, LoadingDestroysWhatIsNotKeptAtTheEndOfTheFrame) {
  ASSERT_TRUE(world().LoadSceneNow("scn_a"));
  // The handle turns false once its object is destroyed, so it can be tested after the load.
  Handle<SceneObject> a = world().Find("a-object");
  ASSERT_TRUE(a);
  world().LoadScene("scn_b");
  EXPECT_TRUE(a) << "the load happens at the end of the frame";
  Step();
  EXPECT_FALSE(a);
  EXPECT_EQ(world().sceneName(), "scn_b");
  EXPECT_NE(world().Find("b-object"), nullptr);
  EXPECT_NE(world().Find("Music"), nullptr);
}

TEST_F(SceneLoadingTest, KeptObjectIsNotDuplicatedWhenItsSceneLoadsAgain) {
  ASSERT_TRUE(world().LoadSceneNow("scn_a"));
  Handle<SceneObject> music = world().Find("Music");
  world().LoadScene("scn_b");
  Step();
  world().LoadScene("scn_a");
  Step();
  EXPECT_TRUE(music);
  int count = 0;
  for (const auto& object : world().objects()) count += object->name() == "Music";
  EXPECT_EQ(count, 1);
}

TEST_F(SceneLoadingTest, UnknownSceneIsLoggedAndIgnored) {
  ASSERT_TRUE(world().LoadSceneNow("scn_a"));
  world().LoadScene("scn_nowhere");
  Step();
  EXPECT_EQ(world().sceneName(), "scn_a");
  EXPECT_TRUE(Logged("scn_nowhere"));
}
}  // namespace

namespace {
// Counts the scene's components that have run their start step.
int g_started = 0;
class CountsItsStart : public Component {
 public:
  void Start() override { ++g_started; }
};

// Records, at each drawn frame, whether the scene on screen had started.
class DrawProbe : public EngineSystem {
 public:
  explicit DrawProbe(std::vector<int>& seen) : seen_(seen) {}
  void Draw() override { seen_.push_back(g_started); }

 private:
  std::vector<int>& seen_;
};

// The frame that loads a scene draws nothing: the new scene's first picture comes after its start
// step (a map laid out, not placeholder numbers and stars).
TEST_F(SceneLoadingTest, ALoadedSceneIsFirstDrawnAfterItsStartStep) {
  SceneRegistry::Register("scn_counted",
                          [] { SceneObject::Create("c").AddComponent<CountsItsStart>(); });
  std::vector<int> seen;
  engine().AddSystem(std::make_unique<DrawProbe>(seen));
  ASSERT_TRUE(world().LoadSceneNow("scn_a"));
  // The counter is global to the process, so it is zeroed before the first sampled frame.
  g_started = 0;
  Step();
  world().LoadScene("scn_counted");
  Step();
  EXPECT_EQ(world().sceneName(), "scn_counted");
  Step(2);
  // One draw before the load, none in its frame, two from Step(2): 1 + 0 + 2 = 3, which makes
  // seen[1] the new scene's first picture.
  ASSERT_EQ(seen.size(), 3u) << "the frame of the load drew nothing";
  EXPECT_EQ(seen[1], 1) << "the first picture of the new scene is after its start step";
}
}  // namespace
