/*
 * Checks how a picture's size is read from its file header and how that size becomes a sprite's
 * extent in the world. World size is the pixel size, of the whole image or of a cut-out rectangle,
 * divided by pixels per unit. A sprite renderer then derives its bounds from that size, the pivot,
 * the flip and the object's transform. Sprites are shared: the same request returns the same
 * pointer.
 */
#include "platform/render/sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/image_header.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/paths.h"
#include "support/saved_paths.h"
#include "support/svg_fixture.h"

namespace {
TEST(ImageHeaderTest, SvgSizeComesFromWidthHeightOrViewBox) {
  struct Case {
    const char* document;
    float width, height;
  };
  // A commented-out tag and a look-alike attribute such as stroke-width must not be read.
  // Percentages fall back to the viewBox, and a single given side gets the other from the
  // viewBox's ratio: 80 x 20 / 40 = 40, and 50 x 40 / 20 = 100.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128"></svg>)", 256, 128},
      {R"(<?xml version="1.0"?><!-- <svg width="1"> --><svg width='64px' height='32px'/>)", 64, 32},
      {R"(<svg viewBox="0 0 300 150" stroke-width="9">)", 300, 150},
      {R"(<svg width="100%" height="100%" viewBox="-10 -10 40,20">)", 40, 20},
      {R"(<svg width="80" viewBox="0 0 40 20">)", 80, 40},
      {"<svg\n  height=\"50\"\n  viewBox=\"0 0 40 20\">", 100, 50},
  };
  for (const Case& c : cases) {
    const auto size = image_header::SvgSize(c.document);
    ASSERT_TRUE(size.has_value()) << c.document;
    EXPECT_FLOAT_EQ(size->x, c.width) << c.document;
    EXPECT_FLOAT_EQ(size->y, c.height) << c.document;
  }
  // Among these are a tag that only starts like svg, a unit that gives no pixel size, and sides
  // that are zero or negative.
  for (const char* broken : {"", "<svgx width=\"3\" height=\"3\">", "<svg width=\"10em\">",
                             "<svg viewBox=\"0 0 0 5\">", "<svg width=\"5\" height=\"-2\">"}) {
    EXPECT_FALSE(image_header::SvgSize(broken).has_value()) << broken;
  }
}

TEST(ImageHeaderTest, PngSizeComesFromIhdr) {
  // The length is passed because the data holds zero bytes, which would end a plain C string.
  // Sizes are big-endian: 00 00 01 00 is 256 and 00 00 00 80 is 128.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\x00\x80", 24);
  const auto size = image_header::PngSize(png);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(*size, (Vec2{256, 128}));
  // Twenty bytes end right after the width, so the height is missing.
  EXPECT_FALSE(image_header::PngSize(png.substr(0, 20)).has_value());
  png[1] = 'X';
  EXPECT_FALSE(image_header::PngSize(png).has_value());
}

class SpritesTest : public testing::Test {
 protected:
  SavedPaths savedPaths;
  void SetUp() override {
    Paths::assetDir(FreshAssetDir());
    WriteFile(Paths::Asset("art/ball.svg"), SquareSvg(256, "#ff0000"));
  }
};

TEST_F(SpritesTest, SizeInWorldUnitsComesFromTheFileAndPointersAreStable) {
  const Sprite* ball = Sprites::Get("art/ball.svg");
  EXPECT_FALSE(ball->placeholder());
  EXPECT_EQ(ball->worldSize(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(ball->pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(Sprites::Get("art/ball.svg"), ball);
  // Pixels per unit are part of what identifies a sprite, so this is another one: 256 / 128 = 2
  // units.
  const Sprite* large = Sprites::Get("art/ball.svg", 128);
  EXPECT_NE(large, ball);
  EXPECT_EQ(large->worldSize(), (Vec2{2, 2}));
  // The cut-out sets the world size, 128 / 256 by 64 / 256, while imageSize stays that of the
  // whole file.
  const Sprite* corner = Sprites::Get("art/ball.svg", {128, 0, 128, 64}, {0, 1}, 256);
  EXPECT_EQ(corner->worldSize(), (Vec2{0.5f, 0.25f}));
  EXPECT_EQ(corner->imageSize(), (Vec2{256, 256}));
}

TEST_F(SpritesTest, MissingFileGivesAPlaceholderNotANull) {
  const Sprite* missing = Sprites::Get("art/none.svg");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->placeholder());
  EXPECT_GT(missing->worldSize().x, 0);
  // A scale that is not positive is replaced by the default of 512.
  const Sprite* badScale = Sprites::Get("art/ball.svg", -1);
  EXPECT_EQ(badScale->pixelsPerUnit(), 512);
}

TEST_F(SpritesTest, BoundsFollowPivotRotationScaleAndFlip) {
  Engine engine{EngineConfig{}};
  SceneObject& object = engine.world().CreateObject("ball");
  auto& renderer = object.AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer.bounds().size, (Vec3{}));
  // 0.5 x 0.25 units, pivot at the bottom-left corner.
  renderer.sprite(Sprites::Get("art/ball.svg", {0, 0, 256, 128}, {0, 0}));
  object.transform().position({1, 2, 0});
  EXPECT_NEAR(renderer.bounds().min().x, 1, 1e-5f);
  EXPECT_NEAR(renderer.bounds().max().y, 2.25f, 1e-5f);
  // The flip mirrors about the pivot, not the middle, so the sprite moves from x 1 to 1.5 over to
  // x 0.5 to 1.
  renderer.flipX(true);
  EXPECT_NEAR(renderer.bounds().min().x, 0.5f, 1e-5f);
  EXPECT_NEAR(renderer.bounds().max().x, 1, 1e-5f);
  renderer.flipX(false);
  object.transform().localScale({2, 2, 1});
  object.transform().localRotation(90);
  // Doubled to 1 x 0.5 units and turned a quarter counterclockwise about the pivot at (1, 2), it
  // covers x from 0.5 to 1 and y from 2 to 3.
  const Bounds turned = renderer.bounds();
  EXPECT_NEAR(turned.size.x, 0.5f, 1e-5f);
  EXPECT_NEAR(turned.size.y, 1, 1e-5f);
  EXPECT_NEAR(turned.max().x, 1, 1e-5f);
  EXPECT_TRUE(turned.Contains({0.8f, 2.5f, 0}));
  EXPECT_FALSE(turned.Contains({1.2f, 2.5f, 0}));
}
}  // namespace
