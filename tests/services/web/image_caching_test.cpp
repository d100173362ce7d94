/*
 * Checks how a picture address becomes a sprite, or a null sprite and a log line when anything
 * fails. Each load goes through the local test server and ends in one callback. The decoded pixels
 * sit in memory_images under the texture path of the sprite and live as long as its last copy.
 */
#include "services/web/image_caching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster/memory_images.h"
#include "support/web_request_fixture.h"

namespace {
class ImageCachingTest : public WebRequestTest {
 protected:
  // Loads `url` and steps until its one callback; returns every sprite handed over.
  std::vector<ImageCaching::SpritePtr> Load(const std::string& url) {
    std::vector<ImageCaching::SpritePtr> sprites;
    int calls = 0;
    // The callback writes to locals of Load, so Load must not return before it has run. Counting
    // the calls also exposes a second callback in the same step.
    ImageCaching::LoadImage(url, [&](ImageCaching::SpritePtr s) {
      ++calls;
      sprites.push_back(std::move(s));
    });
    StepUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    return sprites;
  }
};

TEST_F(ImageCachingTest, AGoodPictureBecomesASpriteOfTheWholeImageWithItsPivotAtTheCentre) {
  // Compared as a difference, so images already held by others do not matter.
  const int before = memory_images::count();
  auto sprites = Load(server.Url("/good.png"));
  ASSERT_EQ(sprites.size(), 1u);
  ASSERT_NE(sprites[0], nullptr);
  EXPECT_EQ(sprites[0]->imageSize(), (Vec2{3, 2}));
  EXPECT_EQ(sprites[0]->region(), (TexelRect{0, 0, 3, 2}));
  EXPECT_EQ(sprites[0]->pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_FALSE(sprites[0]->placeholder());
  const RgbaImage* pixels = memory_images::Find(sprites[0]->texturePath());
  ASSERT_NE(pixels, nullptr);
  // The last column and the last row of the 3x2 picture, so the decoding has to reach its end.
  EXPECT_EQ(pixels->At(2, 1), (Color{1, 0, 0, 1}));
  // This frees the pixels, so the pointer found above must not be used from here on.
  sprites.clear();
  EXPECT_EQ(memory_images::count(), before) << "the pixels go with the last copy of the sprite";
}

TEST_F(ImageCachingTest, TwoLoadsOfOneAddressDownloadTwiceAndGiveTwoSprites) {
  auto first = Load(server.Url("/good.png"));
  auto second = Load(server.Url("/good.png"));
  ASSERT_TRUE(first[0] && second[0]);
  EXPECT_NE(first[0], second[0]);
  // Separate paths keep the two sprites independent: dropping one cannot take away the pixels of
  // the other.
  EXPECT_NE(first[0]->texturePath(), second[0]->texturePath());
  EXPECT_EQ(server.RequestsFor("/good.png"), 2);
}

TEST_F(ImageCachingTest, AFailedLoadGivesNoSpriteAndOneLogLineOfTheErrorAndTheAddress) {
  const std::string refused =
      "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort()) + "/a.png";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {server.Url("/missing.png"), "HTTP 404"},
      {server.Url("/garbage.png"), "not a PNG or JPEG picture"},
      {server.Url("/big"), "body larger than"},
      {server.Url("/loop"), "too many redirects"},
      {server.Url("/stall"), "Timeout"},
      {refused, "connect"},
  };
  for (const auto& [url, error] : cases) {
    SCOPED_TRACE(url);
    // Without this, an error text logged by an earlier case could satisfy the check of this one.
    logLines.clear();
    auto sprites = Load(url);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0], nullptr);
    ASSERT_EQ(LinesContaining(" - " + url), 1);
    EXPECT_TRUE(Logged(error)) << logLines.back();
  }
}

TEST_F(ImageCachingTest, APictureOverThePixelLimitIsRefusedBeforeDecoding) {
  const int64_t saved = ImageCaching::maxPixels;
  ImageCaching::maxPixels = 5;  // the test picture has 6
  auto sprites = Load(server.Url("/good.png"));
  // The limit is shared by the whole program, so it is put back right after the load, before any
  // check.
  ImageCaching::maxPixels = saved;
  EXPECT_EQ(sprites[0], nullptr);
  EXPECT_TRUE(Logged("picture of 3x2 pixels is over the limit of 5 - " + server.Url("/good.png")));
}
// The game takes pictures of up to 2048 x 2048 pixels: one that claims that many passes the check
// (and then fails to decode), one column more is refused before decoding.
TEST_F(ImageCachingTest, TheLimitIs2048By2048Pixels) {
  // 2049 x 2048 is 4196352, which is 2048 pixels over the limit of 4194304. The 2048 x 2048
  // picture below equals the limit and is let through to the decoder.
  EXPECT_EQ(Load(server.Url("/png/2049x2048"))[0], nullptr);
  EXPECT_TRUE(Logged("picture of 2049x2048 pixels is over the limit of 4194304"));
  // The refusal just logged contains the words that must be absent after the next load.
  logLines.clear();
  // The sprite is null here too, so only the log tells a failed decoding from a refusal by size.
  EXPECT_EQ(Load(server.Url("/png/2048x2048"))[0], nullptr);
  EXPECT_FALSE(Logged("over the limit"));
  EXPECT_TRUE(Logged(server.Url("/png/2048x2048"))) << "its decoding failed, logged";
}
}  // namespace
