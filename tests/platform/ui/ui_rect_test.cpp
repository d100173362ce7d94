/*
 * Checks how anchors, pivot, position and size in reference units become a rectangle in window
 * pixels, whose y grows downwards while anchored positions grow upwards. A table covers single
 * rectangles in several window shapes. Further tests add a scaled parent, conversions between
 * screen and world through a camera, and the canvas scale that the rest builds on. Expected values
 * are in pixels and compared with a small tolerance.
 */
#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "support/ui_fixture.h"

namespace {

struct LayoutCase {
  const char* name;
  int windowWidth, windowHeight;
  // Worked for the stretched bar in 540 x 960: the anchors span 1080 units, sizeDelta takes 40
  // off, and 1040 x 0.5 = 520 pixels. Its bottom lies 30 units = 15 pixels above the window's, so
  // y = 960 - 15 - 100 = 845.
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  ScreenRect expected;
};

void ExpectRect(const ScreenRect& actual, const ScreenRect& expected, const char* name) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << name;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << name;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << name;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << name;
}

// Every window below scales by 0.5: 540 / 1080 on the 9:16 and 9:19.5 phones (the width is the
// smaller ratio), 960 / 1920 on the 3:4 tablet (the height is).
const LayoutCase kCases[] = {
    {"centre 9:16",
     540,
     960,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {220, 455, 100, 50}},
    {"centre 9:19.5",
     540,
     1170,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {220, 560, 100, 50}},
    {"centre 3:4",
     720,
     960,
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {310, 455, 100, 50}},
    {"top-left corner 9:16",
     540,
     960,
     {0, 1},
     {0, 1},
     {0, 1},
     {20, -40},
     {300, 120},
     {10, 20, 150, 60}},
    {"top-left corner keeps to the top on 9:19.5",
     540,
     1170,
     {0, 1},
     {0, 1},
     {0, 1},
     {20, -40},
     {300, 120},
     {10, 20, 150, 60}},
    {"bottom bar stretched 9:16",
     540,
     960,
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 30},
     {-40, 200},
     {10, 845, 520, 100}},
    {"bottom bar stretched wider on 3:4",
     720,
     960,
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 30},
     {-40, 200},
     {10, 845, 700, 100}},
    {"right edge, pivot right 9:19.5",
     540,
     1170,
     {1, 0.5f},
     {1, 0.5f},
     {1, 0.5f},
     {-10, 100},
     {100, 100},
     {485, 510, 50, 50}},
};

TEST(UiRectLayout, PlacesRectanglesByAnchorsPivotAndSize) {
  for (const LayoutCase& c : kCases) {
    // A new fixture for each case, because the window size sets the canvas scale and is given on
    // construction.
    UiFixture ui(c.windowWidth, c.windowHeight);
    UiRect& rect = ui.AddRect("widget", {}, {});
    rect.anchorMin(c.anchorMin);
    rect.anchorMax(c.anchorMax);
    rect.pivot(c.pivot);
    rect.anchoredPosition(c.anchoredPosition);
    rect.sizeDelta(c.sizeDelta);
    ExpectRect(rect.screenRect(), c.expected, c.name);
  }
}

TEST(UiRectLayout, ChildrenFollowTheParentRectangleAndItsScale) {
  UiFixture ui;
  UiRect& parent = ui.AddRect("panel", {}, {200, 200});
  parent.transform().localScale({2, 2, 1});
  UiRect& child = ui.AddRect("corner", {}, {50, 50}, &parent.object());
  child.Anchor({1, 1});
  child.pivot({1, 1});
  // 200 units x 0.5 canvas scale x 2 local scale = 200 pixels, centred on (270, 480). The child's
  // 50 units become 50 pixels in the same way, and its top-right pivot puts its left edge at 370 -
  // 50 = 320.
  ExpectRect(parent.screenRect(), {170, 380, 200, 200}, "scaled parent");
  ExpectRect(child.screenRect(), {320, 380, 50, 50}, "child in the scaled parent's corner");

  // Placed and sized before: stretching drops both.
  UiRect& filler = ui.AddRect("filler", {30, -20}, {60, 40}, &parent.object());
  filler.Stretch();
  ExpectRect(filler.screenRect(), parent.screenRect(), "stretched child");
}

TEST(UiRectLayout, ScreenAndWorldPositionsRoundTripThroughTheMainCamera) {
  UiFixture ui(540, 1170);
  SceneObject& cameraObject = ui.engine().world().CreateObject("Main Camera");
  cameraObject.transform().position({0.5f, 1, -10});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize(6);
  UiRect& parent = ui.AddRect("panel", {100, -300}, {400, 400});
  // The parent's offset and scale and the icon's corner anchor must all be undone when a position
  // is set, so a step left out of the conversion shows up as a wrong pivot.
  parent.transform().localScale({1.5f, 1.5f, 1});
  UiRect& icon = ui.AddRect("icon", {}, {80, 80}, &parent.object());
  icon.Anchor({0, 1});
  icon.pivot({0.5f, 0.5f});

  icon.SetScreenPosition({123, 456});
  EXPECT_NEAR(icon.screenPivot().x, 123, 0.01f);
  EXPECT_NEAR(icon.screenPivot().y, 456, 0.01f);

  icon.SetWorldPosition({1.25f, -2.5f, 7});
  const Vec3 world = icon.worldPosition();
  EXPECT_NEAR(world.x, 1.25f, 1e-3f);
  EXPECT_NEAR(world.y, -2.5f, 1e-3f);
  // The z of 7 passed in is dropped: the position read back lies on the plane z = 0.
  EXPECT_EQ(world.z, 0);
  // The camera gives a second opinion, since a round trip alone would hide an error made the same
  // way in both directions.
  const Vec2 expected = camera.WorldToScreenPoint({1.25f, -2.5f, 0});
  EXPECT_NEAR(icon.screenPivot().x, expected.x, 0.01f);
  EXPECT_NEAR(icon.screenPivot().y, expected.y, 0.01f);
}

TEST(CanvasScale, MatchesTheSmallerRatioSoTheReferenceAreaStaysVisible) {
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1080, 1920}), 1);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1080, 2340}), 1);               // 9:19.5: more height
  // The ratios are 1536 / 1080 = 1.42 and 2048 / 1920 = 1.07, and the smaller one wins.
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1536, 2048}), 2048.0f / 1920);  // 3:4: more width
  UiFixture ui(720, 960);
  // 720 x 960 scales by 0.5, so the canvas measures 1440 x 1920 units: wider than the reference,
  // never smaller.
  EXPECT_FLOAT_EQ(Canvas::size().x, 1440);
  EXPECT_FLOAT_EQ(Canvas::size().y, 1920);
}

}  // namespace
