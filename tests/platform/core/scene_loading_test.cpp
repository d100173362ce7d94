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
      World::current().KeptObject("Music", [](SceneObject&) {});
    });
    SceneRegistry::Register("scn_b", [] { SceneObject::Create("b-object"); });
  }
};

TEST_F(SceneLoadingTest, LoadingDestroysWhatIsNotKeptAtTheEndOfTheFrame) {
  ASSERT_TRUE(world().LoadSceneNow("scn_a"));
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
