/*
 * Checks how an image stores its fill amount and how Image::Layout turns a rectangle, a picture
 * size and fill settings into the quad to draw. The second test is a table: each row holds the
 * settings and the expected screen rectangle with its texture range, and one loop compares all
 * eight numbers. Screen rectangle and texture range must be cut together, or a partial fill would
 * squeeze the picture instead of hiding part of it.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "support/ui_fixture.h"

namespace {

TEST(ImageFill, AmountIsClampedToZeroToOne) {
  UiFixture ui;
  Image& image = ui.AddRect("bar", {}, {400, 40}).object().AddComponent<Image>();
  image.fillAmount(1.7f);
  EXPECT_EQ(image.fillAmount(), 1);
  image.fillAmount(-0.3f);
  EXPECT_EQ(image.fillAmount(), 0);
  image.fillAmount(0.4f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.4f);
}

struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  bool fromEnd;
  bool preserveAspect;
  ScreenRect screen;
  // Texture range, with v growing downwards like screen y: the bottom half of the picture is v 0.5
  // to 1.
  float u0, v0, u1, v1;
};

TEST(ImageFill, ShowsThePartOfThePictureTheFillLeaves) {
  const ScreenRect rect{100, 200, 400, 100};
  const FillCase cases[] = {
      {"none ignores the amount", FillMethod::kNone, 0.3f, false, false, rect, 0, 0, 1, 1},
      {"horizontal from the left",
       FillMethod::kHorizontal,
       0.25f,
       false,
       false,
       {100, 200, 100, 100},
       0,
       0,
       0.25f,
       1},
      {"horizontal from the right",
       FillMethod::kHorizontal,
       0.25f,
       true,
       false,
       {400, 200, 100, 100},
       0.75f,
       0,
       1,
       1},
      {"vertical from the bottom",
       FillMethod::kVertical,
       0.5f,
       false,
       false,
       {100, 250, 400, 50},
       0,
       0.5f,
       1,
       1},
      {"vertical from the top",
       FillMethod::kVertical,
       0.5f,
       true,
       false,
       {100, 200, 400, 50},
       0,
       0,
       1,
       0.5f},
      {"empty", FillMethod::kHorizontal, 0, false, false, {100, 200, 0, 100}, 0, 0, 0, 1},
      {"aspect kept, then filled",
       FillMethod::kHorizontal,
       0.5f,
       false,
       true,
       {250, 200, 50, 100},
       0,
       0,
       0.5f,
       1},
  };
  for (const FillCase& c : cases) {
    // In the last row the 100 x 100 picture keeps its shape as a square centred in the 400 x 100
    // rectangle, so x starts at 100 + 150 = 250, and the half fill then leaves 50 pixels.
    const Image::Quad q =
        Image::Layout(rect, {100, 100}, c.method, c.amount, c.fromEnd, c.preserveAspect);
    EXPECT_FLOAT_EQ(q.screen.x, c.screen.x) << c.name;
    EXPECT_FLOAT_EQ(q.screen.y, c.screen.y) << c.name;
    EXPECT_FLOAT_EQ(q.screen.width, c.screen.width) << c.name;
    EXPECT_FLOAT_EQ(q.screen.height, c.screen.height) << c.name;
    EXPECT_FLOAT_EQ(q.u0, c.u0) << c.name;
    EXPECT_FLOAT_EQ(q.v0, c.v0) << c.name;
    EXPECT_FLOAT_EQ(q.u1, c.u1) << c.name;
    EXPECT_FLOAT_EQ(q.v1, c.v1) << c.name;
  }
}

}  // namespace
