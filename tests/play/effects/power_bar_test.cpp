/*
 * Checks the power bar's two jobs: changing its fill with the arrow keys and placing a marker ball
 * in the world under its widget. MakeBar builds the camera and canvas first, then the widget with
 * its image, because the marker's place follows from all of them.
 */
#include "play/effects/power_bar.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "support/engine_fixture.h"

namespace {
class PowerBarTest : public EngineTest {
 protected:
  PowerBar& MakeBar(Vec2 anchored) {
    // Half the view height is 5.2, so the view is 10.4 units high and, at 540 x 960, 10.4 × 540 /
    // 960 = 5.85 units wide.
    SceneObject::Create("Main Camera").AddComponent<Camera>().orthographicSize(5.2f);
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    World& w = world();
    w.BeginBatch();
    SceneObject& widget = SceneObject::Create("PowerBar", &canvas);
    widget.AddComponent<UiRect>().anchoredPosition(anchored);
    image = &widget.AddComponent<Image>();
    auto& bar = widget.AddComponent<PowerBar>();
    bar.powerBar = image;
    bar.ballPrefaps = Template("marker", [](SceneObject&) {});
    w.EndBatch();
    return bar;
  }
  Image* image = nullptr;
};

TEST_F(PowerBarTest, ArrowKeysMoveTheFillOnePointPerFrame) {
  PowerBar& bar = MakeBar({0, 0});
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  Input::FeedKey(Key::kRight, true);
  Step(30);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
  // Right is released before left is pressed, so the two never act together: 30 points up and 10
  // down leave 0.2, and the five frames without a key change nothing.
  Input::FeedKey(Key::kRight, false);
  Input::FeedKey(Key::kLeft, true);
  Step(10);
  Input::FeedKey(Key::kLeft, false);
  Step(5);
  EXPECT_FLOAT_EQ(bar.fill(), 0.2f);
}

TEST_F(PowerBarTest, MarkerBallSitsUnderTheWidgetsAnchoredPoint) {
  PowerBar& bar = MakeBar({54, -96});  // a tenth of the 540 x 960 screen right and down
  SceneObject* marker = world().Find("aaaaaaaa");
  ASSERT_NE(marker, nullptr);
  EXPECT_NEAR(bar.position.x, 0.585f, 1e-3f);  // 54 px of 540 px across 5.85 units
  EXPECT_NEAR(bar.position.y, -1.04f, 1e-3f);  // 96 px of 960 px across 10.4 units
  EXPECT_NEAR(marker->transform().position().x, bar.position.x, 1e-5f);
}
}  // namespace
