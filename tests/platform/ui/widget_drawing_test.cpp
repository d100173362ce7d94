// Widgets drawn in a real window under SDL's dummy video driver (pinned by the test environment),
// checked on a screenshot.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/device/screenshot.h"
#include "platform/raster/image_pixels.h"
#include "platform/raster/text_renderer.h"
#include "platform/store/paths.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_overlay.h"
#include "platform/ui/text.h"
#include "support/scratch_folder.h"

namespace {

EngineConfig WindowConfig() {
  EngineConfig config;
  config.headless = false;
  config.windowWidth = 270;  // scale 0.25
  config.windowHeight = 480;
  return config;
}

UiRect& AddWidget(SceneObject& canvas, const char* name, Vec2 position, Vec2 size) {
  SceneObject& object = canvas.world().CreateObject(name, &canvas);
  UiRect& rect = object.AddComponent<UiRect>();
  rect.anchoredPosition(position);
  rect.sizeDelta(size);
  return rect;
}

int CountPixels(const RgbaImage& image, const ScreenRect& area, auto&& match) {
  int count = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      count += match(image.At(x, y)) ? 1 : 0;
    }
  }
  return count;
}

TEST(WidgetDrawing, TextHalfFilledImageAndHalfOpaqueOverlayReachTheScreen) {
  Engine engine(WindowConfig());
  ASSERT_FALSE(engine.quitRequested()) << "the window did not open";
  SceneObject& canvas = engine.world().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();

  // A green bar across the middle, filled halfway from the left: screen x 0..135, y 215..265.
  Image& bar = AddWidget(canvas, "scoreBar", {0, 0}, {1080, 200}).object().AddComponent<Image>();
  bar.color({0, 1, 0, 1});
  bar.fillMethod(FillMethod::kHorizontal);
  bar.fillAmount(0.5f);
  // White text in the upper part: screen y 40..140.
  Text& label = AddWidget(canvas, "tScore", {0, 600}, {1080, 400}).object().AddComponent<Text>();
  label.text("SCORE 1200");
  label.fontSize(120);
  // Blue over everything at half opacity.
  ScreenOverlay& fader = engine.world().CreateObject("Fading").AddComponent<ScreenOverlay>();
  fader.color({0, 0, 1, 1});
  fader.opacity(0.5f);
  fader.depth(-100);

  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  EXPECT_EQ(TextRenderer::instance()->renderCount(), 1) << "the label is rendered once";

  ScratchFolder folder;
  const std::string path = folder / "widgets.png";
  ASSERT_TRUE(SaveScreenshot(path));
  const auto image = DecodeImageFile(path);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 270);
  EXPECT_EQ(image->height, 480);

  const Color filled = image->At(60, 240);
  EXPECT_NEAR(filled.g, 0.5f, 0.05f) << "green under the half-opaque overlay";
  EXPECT_NEAR(filled.b, 0.5f, 0.05f);
  const Color unfilled = image->At(200, 240);
  EXPECT_LT(unfilled.g, 0.05f) << "the unfilled half of the bar is not drawn";
  EXPECT_NEAR(unfilled.b, 0.5f, 0.05f) << "only the overlay over the black background";

  const int textPixels =
      CountPixels(*image, {0, 40, 270, 100}, [](Color c) { return c.r > 0.3f && c.g > 0.3f; });
  EXPECT_GT(textPixels, 200) << "the label's glyphs";
  const int outsideText =
      CountPixels(*image, {0, 300, 270, 100}, [](Color c) { return c.r > 0.3f; });
  EXPECT_EQ(outsideText, 0);
}

// A text wider than its rectangle is drawn smaller, inside it; one in a font of its own too.
TEST(WidgetDrawing, ATextTooWideForItsRectangleShrinksIntoIt) {
  Engine engine(WindowConfig());
  ASSERT_FALSE(engine.quitRequested()) << "the window did not open";
  SceneObject& canvas = engine.world().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  // Screen x 67..202 (reference width 540), y 40..90 and y 140..190.
  Text& wide = AddWidget(canvas, "tWide", {0, 600}, {540, 200}).object().AddComponent<Text>();
  wide.text("A TEXT FAR TOO WIDE FOR ITS PLACE");
  wide.fontSize(120);
  wide.outline({1, 0, 0, 1}, 8);
  Text& own = AddWidget(canvas, "tOwnFont", {0, 200}, {540, 200}).object().AddComponent<Text>();
  own.text("日本語のボタン");
  own.font("fonts/ja.otf");
  own.fontSize(120);
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);

  ScratchFolder folder;
  const std::string path = folder / "fitted.png";
  ASSERT_TRUE(SaveScreenshot(path));
  const auto image = DecodeImageFile(path);
  ASSERT_TRUE(image.has_value());
  const auto lit = [](Color c) { return c.r > 0.3f; };
  EXPECT_GT(CountPixels(*image, {67, 40, 136, 50}, lit), 300) << "the wide text, shrunk";
  EXPECT_EQ(CountPixels(*image, {0, 0, 66, 480}, lit), 0) << "nothing left of the rectangles";
  EXPECT_EQ(CountPixels(*image, {204, 0, 66, 480}, lit), 0) << "nothing right of them";
  EXPECT_GT(CountPixels(*image, {67, 140, 136, 50}, lit), 300) << "the Japanese glyphs";
}

TEST(TextFitting, ShrinksToTheWidthAndToOneFontHeightALine) {
  const struct {
    int pixelSize;
    Vec2 rendered;
    int lines;
    Vec2 room;
    int expected;
  } cases[] = {
      {40, {100, 48}, 1, {200, 60}, 40},  // fits
      {40, {100, 48}, 1, {100, 60}, 40},  // just fits
      {40, {200, 48}, 1, {100, 60}, 20},  // twice too wide
      {40, {300, 48}, 1, {100, 60}, 13},  // rounded down
      {40, {100, 48}, 1, {200, 30}, 30},  // a line as high as the room
      {40, {100, 96}, 2, {200, 60}, 30},  // two lines
      {40, {100, 48}, 1, {0, 0}, 40},     // a rectangle of no size leaves the text as it is
      {4, {4000, 48}, 1, {1, 60}, 1},     // never below one pixel
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text::FittedPixelSize(c.pixelSize, c.rendered, c.lines, c.room), c.expected)
        << c.rendered.x << " in " << c.room.x << " x " << c.room.y;
  }
}

}  // namespace
