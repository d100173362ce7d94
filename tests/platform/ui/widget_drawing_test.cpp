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

}  // namespace
