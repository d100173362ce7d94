/*
 * Loads the play scene without starting a chosen level and checks its structure: tagged and named
 * parts, the turning swap ring, and booster counts placed on their buttons. The first fixture uses
 * the screen size it finds, while the second sets a shape before loading and repeats its test for
 * each one. Scenes must be registered before one is loaded by name, and a step must run before
 * anything is measured.
 */
#include "scenes/play_scene.h"

#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/ui_rect.h"
#include "scenes/play_layout.h"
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
  // The line starts inactive, so the lookup has to include inactive objects.
  EXPECT_EQ(world().FindIncludingInactive("LastPosEndlessMode")->activeSelf(), false)
      << "the loss line shows in endless mode only";
}

// The swap ring turns a degree a step, two at a time: at 60 drawn frames a second every frame
// shows an even degree, so its turned pictures are half a circle's worth.
TEST_F(PlaySceneTest, TheSwapRingTurnsTwoDegreesEverySecondStep) {
  const auto* ring = world().Find("ChangeBallButton");
  ASSERT_NE(ring, nullptr);
  for (int i = 0; i < 4; ++i) {
    Step();
    const int64_t steps = Time::frameCount();
    // Taking off the remainder rounds down to an even number: steps 4 and 5 both expect 4 degrees,
    // and step 6 expects 6.
    EXPECT_FLOAT_EQ(ring->transform().localRotation(), static_cast<float>(steps - steps % 2))
        << "after step " << steps;
  }
}

}  // namespace

namespace {
struct Shape {
  const char* name;
  int width;
  int height;
};

class PlaySceneOnShapeTest : public EngineTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before the load, so the scene is built for this shape and not resized into it.
    Screen::SetSize(GetParam().width, GetParam().height);
    scenes::RegisterAll();
    ASSERT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
    Step(2);
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The screen size is shared by the whole test program, so 540x960 is put back for the tests
    // that follow.
    Screen::SetSize(540, 960);
  }
};

TEST_P(PlaySceneOnShapeTest, BoosterCountsSitOnTheirButtons) {
  const auto boosters = world().FindAllWithTag("Item");
  ASSERT_EQ(boosters.size(), 3u);
  for (const SceneObject* booster : boosters) {
    const ScreenRect button = booster->GetComponent<UiRect>()->screenRect();
    const Transform* count = booster->transform().Find("Count");
    ASSERT_NE(count, nullptr) << booster->name();
    const ScreenRect label = count->object().GetComponent<UiRect>()->screenRect();
    const Vec2 centre{label.x + label.width / 2, label.y + label.height / 2};
    EXPECT_TRUE(Contains(button, centre)) << booster->name();
    // The same place on the button on every shape (screen y runs down).
    const Vec2 along{(centre.x - button.x - button.width / 2) / button.width,
                     (button.y + button.height / 2 - centre.y) / button.height};
    // Both sides are fractions of the button's size, which makes them comparable on every shape.
    // The vertical one is flipped to run upwards: on a button 100 high starting at y 200, a label
    // centred at 230 gives (200 + 50 - 230) / 100 = 0.2 above the middle.
    EXPECT_NEAR(along.x, play_layout::kBoosterCountOffset.x / play_layout::kBoosterButtonSize,
                0.02f);
    EXPECT_NEAR(along.y, play_layout::kBoosterCountOffset.y / play_layout::kBoosterButtonSize,
                0.02f);
  }
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, hence 9x19_5.
INSTANTIATE_TEST_SUITE_P(Shapes, PlaySceneOnShapeTest,
                         ::testing::Values(Shape{"9x16", 540, 960}, Shape{"9x19_5", 540, 1170},
                                           Shape{"3x4", 720, 960}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
