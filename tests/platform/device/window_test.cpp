// The window backend under SDL's dummy video driver with the software renderer (pinned by the
// test environment): a real window, drawn frames and screenshots, without a display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/screen.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/device/screenshot.h"
#include "platform/raster/image_pixels.h"
#include "platform/render/camera.h"
#include "platform/render/draw_target.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/paths.h"
#include "support/saved_paths.h"
#include "support/svg_fixture.h"

namespace {
// A default config runs headless and has no draw target, so headless must be switched off to get a
// window.
EngineConfig WindowConfig() {
  EngineConfig config;
  config.headless = false;
  config.windowWidth = 270;
  config.windowHeight = 480;
  return config;
}
}  // namespace

namespace {
class WindowTest : public testing::Test {
 protected:
  // A member, so it exists before SetUp changes the asset folder.
  SavedPaths savedPaths;
  void SetUp() override {
    // The folder must be set first, because the next line resolves its path against it.
    Paths::assetDir(FreshAssetDir());
    WriteFile(Paths::Asset("art/red.svg"), SquareSvg(256, "#ff0000"));
  }
};

TEST_F(WindowTest, DrawnSceneIsSavedAsAPngOfTheWindowsSize) {
  Engine engine(WindowConfig());
  ASSERT_FALSE(engine.quitRequested()) << "the window did not open";
  EXPECT_EQ(Screen::width(), 270);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_NE(DrawTarget::current(), nullptr);
  // A size of 5.2 is half the visible height: 10.4 units over 480 px, about 46 px a unit.
  engine.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5.2f);
  // 4 units wide: about 185 of the 480 px of the height.
  SceneObject& square = engine.world().CreateObject("square");
  square.AddComponent<SpriteRenderer>(Sprites::Get("art/red.svg", 64));
  SceneObject& faded = engine.world().CreateObject("faded");
  // At 256 / 128 = 2 units tall it spans 2.5 to 4.5 units up, clear of the square's top at 2, so
  // only background lies behind it.
  faded.transform().position({0, 3.5f, 0});
  faded.AddComponent<SpriteRenderer>(Sprites::Get("art/red.svg", 128)).color({1, 1, 1, 0.5f});
  // Draws the frame that the screenshot then reads.
  engine.Step(1.0f / 60);

  const std::string path = Paths::Asset("shot.png");
  ASSERT_TRUE(SaveScreenshot(path));
  const auto image = DecodeImageFile(path);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 270);
  EXPECT_EQ(image->height, 480);
  const Color centre = image->At(135, 240);
  EXPECT_GT(centre.r, 0.95f);
  EXPECT_LT(centre.g, 0.05f);
  // The square's left edge is near x = 43, so this pixel shows background.
  const Color corner = image->At(2, 2);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.05f);
  // Half-transparent red over the black background, 3.5 units up.
  const Color half = image->At(135, static_cast<int>(240 - 3.5f * 480 / 10.4f));
  // The sampled row is 240 - 161.5, cut to 78, inside the faded square's rows of about 32 to 125.
  EXPECT_NEAR(half.r, 0.5f, 0.05f);
}

TEST_F(WindowTest, HeadlessRunsSaveNoScreenshot) {
  Engine engine{EngineConfig{}};
  EXPECT_EQ(DrawTarget::current(), nullptr);
  // With no draw target the save must report failure and leave no file behind.
  EXPECT_FALSE(SaveScreenshot(Paths::Asset("none.png")));
  EXPECT_FALSE(std::filesystem::exists(Paths::Asset("none.png")));
}
}  // namespace
