// The window backend's draw target on SDL's software renderer, drawing pictures 1:1 from copies:
// a picture drawn far larger than the window is copied only where it shows, a large picture a
// pixel taller than drawn needs no copy, and the copies of an unloaded scene's pictures go with it.
#include "platform/raster/sdl_draw_target.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/raster/sdl_scaled_textures.h"

namespace {
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr uint32_t kOrangeTexel = 0xFF4080FFu;  // the bytes FF 80 40 FF
constexpr uint32_t kOrange = 0xFFFF8040u;       // as the window's ARGB pixel

class SdlDrawTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    target_ = std::make_unique<SdlDrawTarget>(renderer_);
    target_->DrawPicturesOneToOne(true);
  }
  void TearDown() override {
    pictures_.clear();
    target_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // An opaque orange picture of `width` x `height` texels (R, G, B, A bytes).
  const Texture& Picture(int width, int height) {
    const std::vector<uint32_t> texels(static_cast<size_t>(width) * height, kOrangeTexel);
    pictures_.push_back(target_->CreateTexture(texels.data(), width, height));
    return *pictures_.back();
  }
  // Draws `picture` `width` x `height` pixels large about the window's middle.
  void Draw(const Texture& picture, float width, float height) {
    TextureQuad quad;
    quad.position = {kWidth / 2.0f, kHeight / 2.0f};
    quad.size = {width, height};
    quad.tint = {1, 1, 1, 1};
    target_->DrawTexture(picture, quad);
  }
  // The colour drawn at (x, y).
  uint32_t At(int x, int y) const {
    return static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawTarget> target_;
  std::vector<std::unique_ptr<Texture>> pictures_;
};

TEST_F(SdlDrawTargetTest, APictureFarLargerThanTheWindowIsCopiedOnlyWhereItShows) {
  const Texture& star = Picture(64, 64);
  Draw(star, 2000, 2000);
  // A texel is 31.25 pixels there: the copy reaches at most a texel past each edge.
  EXPECT_GT(target_->copiedBytes(), 0u);
  EXPECT_LE(target_->copiedBytes(), TexelBytes(kWidth + 64, kHeight + 64));
  EXPECT_EQ(At(0, 0), kOrange) << "the window's corners are covered";
  EXPECT_EQ(At(kWidth - 1, kHeight - 1), kOrange);

  target_->ReleaseImageTextures();
  EXPECT_EQ(target_->copiedBytes(), 0u) << "an unloaded scene's copies go with it";
  Draw(Picture(kWidth, 64), kWidth, 4000);
  EXPECT_LE(target_->copiedBytes(), TexelBytes(kWidth, kHeight + 128))
      << "only stretched up and down";
  target_->ReleaseImageTextures();
  Draw(star, 100, 100);
  EXPECT_EQ(target_->copiedBytes(), TexelBytes(100, 100)) << "a whole copy";
}

TEST_F(SdlDrawTargetTest, AnUnloadedScenesPicturesAreMadeAgainForTheNext) {
  const Texture* before = &target_->ImageTexture("no/such/picture.svg", 40);
  const uint64_t serial = before->serial();
  EXPECT_EQ(target_->ImageTexture("no/such/picture.svg", 40).serial(), serial) << "kept";
  target_->ReleaseImageTextures();
  EXPECT_NE(target_->ImageTexture("no/such/picture.svg", 40).serial(), serial) << "made again";
}

// A popup's panel once the popup is closed: when no frame has drawn it for a while it goes, with
// its copies, and opened again it is made again and draws the very same pixels. Small pictures
// stay however long undrawn.
TEST_F(SdlDrawTargetTest, ALargePictureNoFrameDrawsGoesAndIsMadeAgainTheSame) {
  const std::string panel = (std::filesystem::temp_directory_path() / "panel.svg").string();
  {
    std::ofstream file(panel);
    file << "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200'>"
            "<circle cx='100' cy='100' r='90' fill='#FF8040'/></svg>";
  }
  const auto frame = [&](bool open) {
    target_->ReleaseUnusedImages();
    target_->ImageTexture("no/such/ball.svg", 20);
    if (!open) return;
    Draw(target_->ImageTexture(panel, 600), 600, 600);  // its glow, larger than the window
    Draw(target_->ImageTexture(panel, 170), 170, 170);
  };
  const auto shown = [&] {
    const auto* pixels = static_cast<const uint32_t*>(surface_->pixels);
    return std::vector<uint32_t>(pixels, pixels + kWidth * kHeight);
  };
  frame(true);
  const std::vector<uint32_t> opened = shown();
  ASSERT_EQ(At(kWidth / 2, kHeight / 2), kOrange);
  const uint64_t serial = target_->ImageTexture(panel, 170).serial();
  const size_t bytes = target_->imageBytes();
  ASSERT_GT(target_->copiedBytes(), 0u);
  for (int64_t i = 1; i < SdlDrawTarget::kUnusedFrames; ++i) {
    frame(false);
    ASSERT_EQ(target_->imageBytes(), bytes) << "kept for a while, after frame " << i;
  }
  for (int64_t i = 0; i < SdlDrawTarget::kReleaseScanEvery && target_->imageBytes() == bytes; ++i)
    frame(false);
  EXPECT_LT(target_->imageBytes(), SdlDrawTarget::kReleasedFromBytes) << "only the small one";
  EXPECT_GT(target_->imageBytes(), 0u);
  EXPECT_EQ(target_->copiedBytes(), 0u) << "its copies went with it";

  SDL_FillRect(surface_, nullptr, 0);
  frame(true);
  EXPECT_NE(target_->ImageTexture(panel, 170).serial(), serial) << "made again";
  EXPECT_EQ(shown(), opened) << "drawn as before";
  std::filesystem::remove(panel);
}

TEST_F(SdlDrawTargetTest, ALargePictureAPixelTallerThanDrawnIsCroppedNotCopied) {
  Draw(Picture(400, 401), 400, 400);
  Draw(Picture(401, 400), 400, 400);
  Draw(Picture(401, 401), 400, 400);
  EXPECT_EQ(target_->copiedBytes(), 0u);
  Draw(Picture(400, 403), 400, 400);
  EXPECT_EQ(target_->copiedBytes(), TexelBytes(kWidth, 400))
      << "scaled, as before: larger than the window, only where it shows";
  target_->ReleaseImageTextures();
  Draw(Picture(100, 101), 100, 100);
  EXPECT_EQ(target_->copiedBytes(), TexelBytes(100, 100)) << "a small picture loses no row";
}
// Half clear, a picture that is opaque itself is blended over what is under it, also where only
// its part is drawn.
TEST_F(SdlDrawTargetTest, AnOpaquePictureDrawnHalfClearIsBlended) {
  SDL_FillRect(surface_, nullptr, 0xFF000000u);
  const Texture& star = Picture(256, 256);
  TextureQuad quad;
  quad.position = {kWidth / 2.0f, kHeight / 2.0f};
  for (const float size : {200.0f, 3000.0f}) {
    SCOPED_TRACE(size);
    quad.size = {size, size};
    quad.tint = {1, 1, 1, 0.5f};
    SDL_FillRect(surface_, nullptr, 0xFF000000u);
    target_->DrawTexture(star, quad);
    const uint32_t middle = At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), 0x80, 2) << "half of the red over black";
  }
}
}  // namespace
