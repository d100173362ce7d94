/*
 * Drives a scroll area through simulated pointer input and checks where its content ends up. The
 * fixture builds a viewport and taller content, and Drag() presses, moves in steps and releases as
 * a finger would. Pointer positions are window pixels while content positions are reference units,
 * two to a pixel here. The tests read the content's anchored position, which is 0 at the top and
 * grows as the content moves up.
 */
#include "platform/ui/scroll_area.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "support/ui_fixture.h"

namespace {

// A 1080 x 800 viewport in the middle of a 540 x 960 window (screen y 280..680), with content
// hanging from its top.
class ScrollAreaTest : public ::testing::Test {
 protected:
  ScrollAreaTest() {
    UiRect& view = ui.AddRect("view", {}, {1080, 800});
    area = &view.object().AddComponent<ScrollArea>();
    content = &ui.AddRect("content", {}, {1080, 2000}, &view.object());
    // Anchor and pivot both sit at the top centre, so the anchored y is directly the distance
    // scrolled.
    content->Anchor({0.5f, 1});
    content->pivot({0.5f, 1});
    area->content(content);
    ui.Frame();
  }

  // Drags from screen y `fromY` to `toY` in steps of 20 pixels, then releases.
  void Drag(float fromY, float toY) {
    ui.PointerDown({270, fromY});
    const float step = toY > fromY ? 20.0f : -20.0f;
    for (float y = fromY + step; (step > 0) ? y <= toY : y >= toY; y += step) {
      ui.PointerHeld({270, y});
    }
    ui.PointerUp({270, toY});
  }

  UiFixture ui;
  ScrollArea* area = nullptr;
  UiRect* content = nullptr;
};

TEST_F(ScrollAreaTest, DraggingUpMovesTheContentUpToItsEnd) {
  // Without inertia the content stays exactly where the drag left it, so the distances can be
  // compared.
  area->inertia(false);
  Drag(600, 400);  // 200 pixels = 400 reference units
  EXPECT_NEAR(content->anchoredPosition().y, 400, 0.01f);
  // Each of these drags asks for 360 pixels = 720 units: 400 becomes 1120, and the next two run
  // into the limit.
  Drag(660, 300);
  Drag(660, 300);
  Drag(660, 300);
  // 2000 of content in an 800 viewport scrolls 1200 at most.
  EXPECT_NEAR(content->anchoredPosition().y, 1200, 0.01f);
  EXPECT_NEAR(content->screenRect().y + content->screenRect().height, 680, 0.01f);
}

TEST_F(ScrollAreaTest, DraggingDownFromTheTopDoesNotMove) {
  Drag(300, 600);
  EXPECT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollAreaTest, ShortContentStaysAtTheTop) {
  // 300 units of content in an 800 unit viewport leave no scroll range, so 0 is the one valid
  // position.
  content->sizeDelta({1080, 300});
  area->ScrollBy(500);
  EXPECT_EQ(content->anchoredPosition().y, 0);
  content->anchoredPosition({0, -250});
  ui.Frame();
  EXPECT_EQ(content->anchoredPosition().y, 0) << "content pushed out of place is brought back";
}

TEST_F(ScrollAreaTest, AFlickGlidesOnWhileTheGameIsPausedAndStopsAtTheEnd) {
  Time::timeScale(0);
  Drag(600, 500);
  const float released = content->anchoredPosition().y;
  EXPECT_GT(area->velocity(), 0);
  ui.Frame();
  ui.Frame();
  EXPECT_GT(content->anchoredPosition().y, released);
  for (int i = 0; i < 600; ++i) ui.Frame();
  EXPECT_EQ(area->velocity(), 0);
  EXPECT_LE(content->anchoredPosition().y, 1200.01f);
  // EXPECT failures do not end the test, so the static time scale is set back even then.
  Time::timeScale(1);
}

TEST_F(ScrollAreaTest, DraggingOverAButtonScrollsAndCancelsThePress) {
  area->inertia(false);
  UiRect& item = ui.AddRect("item", {0, -100}, {1080, 200}, &content->object());
  item.Anchor({0.5f, 1});
  int clicks = 0;
  item.object().AddComponent<Button>().AddListener([&] { ++clicks; });
  ui.Frame();
  const float itemTop = item.screenRect().y;
  ui.Tap({270, itemTop + 50});
  EXPECT_EQ(clicks, 1) << "a tap without moving presses the button";

  // 100 pixels = 200 units. The item's top is at 280, so the drag ends at 260, above the viewport,
  // and still scrolls the full distance.
  Drag(itemTop + 80, itemTop - 20);
  EXPECT_EQ(clicks, 1) << "a drag is no press";
  EXPECT_NEAR(content->anchoredPosition().y, 200, 0.01f);
}

TEST_F(ScrollAreaTest, ContentOutsideTheViewportTakesNoPresses) {
  UiRect& item = ui.AddRect("item", {0, -1100}, {1080, 200}, &content->object());
  item.Anchor({0.5f, 1});
  int clicks = 0;
  item.object().AddComponent<Button>().AddListener([&] { ++clicks; });
  ui.Frame();
  // The item's centre is 1100 units = 550 pixels below the content's top at 280, and half its
  // height is 50 pixels, so its top is at 780.
  ASSERT_GT(item.screenRect().y, 680) << "the item sits below the viewport";
  ui.Tap({270, item.screenRect().y + 10});
  EXPECT_EQ(clicks, 0);
}

}  // namespace
