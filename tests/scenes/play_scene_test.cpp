#include "scenes/play_scene.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "scenes/scenes.h"
#include "support/engine_fixture.h"

namespace {
class PlaySceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
    ASSERT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
    Step();
  }
};

TEST_F(PlaySceneTest, HasTheTaggedPartsTheShotAndTheJarsMeet) {
  EXPECT_EQ(world().FindAllWithTag("Wall").size(), 2u);
  ASSERT_NE(world().FindWithTag("Board"), nullptr);
  EXPECT_EQ(world().FindAllWithTag("Item").size(), 3u) << "three booster buttons";
  for (const char* name : {"MinBoardPos", "MinJarPos", "BulletBall", "NextBulletBall",
                           "ChangeBallButton", "JarGroup"}) {
    EXPECT_NE(world().Find(name), nullptr) << name;
  }
  EXPECT_EQ(world().FindIncludingInactive("LastPosEndlessMode")->activeSelf(), false)
      << "the loss line shows in endless mode only";
}

}  // namespace
