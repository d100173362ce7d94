// Scaled and turned copies of pictures for the software renderer are kept within their budgets
// of bytes: drawing many large pictures at new sizes drops the oldest copies, while the copies
// in use stay kept; a picture drawn larger than the screen is copied only where it shows.
#include "platform/raster/sdl_scaled_textures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/software_renderer.h"

namespace {
class SdlScaledTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(renderer_, nullptr);
    source_ = Picture([](int, int) { return true; });
    disc_ = Picture([](int x, int y) { return std::hypot(x + 0.5 - 128, y + 0.5 - 128) < 128; });
    ASSERT_TRUE(source_ && disc_);
  }
  // A 256 x 256 picture, opaque white where `inside` holds, clear elsewhere.
  template <class Inside>
  SDL_Texture* Picture(Inside inside) {
    std::vector<uint32_t> texels(256 * 256);
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) texels[y * 256 + x] = inside(x, y) ? 0xFFFFFFFFu : 0;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    if (texture) SDL_UpdateTexture(texture, nullptr, texels.data(), 256 * 4);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }
  SoftwareRenderer software_{64, 64};
  SDL_Renderer* renderer_ = software_.get();
  SDL_Texture* source_ = nullptr;
  SDL_Texture* disc_ = nullptr;
};

TEST_F(SdlScaledTexturesTest, ScaledCopiesStayWithinTheirByteBudget) {
  SdlScaledTextures copies(renderer_);
  const SDL_Rect whole{0, 0, 256, 256};
  // Large pictures, each at a size of its own.
  constexpr int kPictures = 12;
  size_t madeBytes = 0;
  for (int i = 0; i < kPictures; ++i) {
    const int width = 400 - i;
    ASSERT_NE(copies.Get(source_, 1, whole, width, 640), source_);
    madeBytes += TexelBytes(width, 640);
    EXPECT_LE(copies.bytesKept(), copies.capacityBytes()) << "after picture " << i;
  }
  EXPECT_GT(madeBytes, copies.capacityBytes()) << "the pictures made overflow the budget";
  SDL_Texture* last = copies.Get(source_, 1, whole, 400 - (kPictures - 1), 640);
  EXPECT_EQ(copies.Get(source_, 1, whole, 400 - (kPictures - 1), 640), last)
      << "the latest copy is kept";
  EXPECT_EQ(copies.Get(source_, 1, whole, 256, 256), source_)
      << "no copy at the picture's own size";
}

TEST_F(SdlScaledTexturesTest, TurnedCopiesOfAFullTurnStayWithinTheirByteBudget) {
  SdlScaledTextures copies(renderer_);
  const SDL_Rect whole{0, 0, 256, 256};
  PixelRect placed;
  // A round button turned by even degrees, as the swap ring is: a full turn of its copies fits
  // the budget, so turning on makes none.
  SDL_Texture* button = copies.Get(disc_, 2, whole, 48, 48);
  const size_t buttonBytes = copies.bytesKept();
  for (int turn = 0; turn < 2 * 360; turn += 2) {
    ASSERT_NE(copies.GetTurned(button, 2, whole, 48, 48, 24, 24, turn, 0, placed), nullptr);
  }
  const size_t turnBytes = 180 * TexelBytes(placed.width, placed.height);
  ASSERT_LE(turnBytes, SdlScaledTextures::kTurnedCapacityBytes);
  EXPECT_EQ(copies.bytesKept(), buttonBytes + turnBytes) << "one copy per turn, all kept";
  EXPECT_EQ(copies.GetTurned(button, 2, whole, 48, 48, 24, 24, 10.5, 0, placed), nullptr)
      << "part of a degree is turned as it is drawn";

  // A larger picture's turns overflow the budget: the oldest are dropped.
  SDL_Texture* ring = copies.Get(source_, 1, whole, 80, 80);
  const size_t scaledBytes = copies.bytesKept() - turnBytes;
  for (int turn = 0; turn < 360; turn += 2) {
    ASSERT_NE(copies.GetTurned(ring, 1, whole, 80, 80, 40, 40, turn, 0, placed), nullptr);
    EXPECT_LE(copies.bytesKept(), scaledBytes + SdlScaledTextures::kTurnedCapacityBytes);
  }
  EXPECT_GT(180 * TexelBytes(placed.width, placed.height), SdlScaledTextures::kTurnedCapacityBytes);
}

// A turned copy holds the picture's texels at any angle: a square needs its diagonal, a round
// picture (a ball, the swap ring) only its diameter, plus a margin for the smoothing.
TEST_F(SdlScaledTexturesTest, ATurnedCopyIsAsLargeAsThePictureReachesFromItsCentre) {
  SdlScaledTextures copies(renderer_);
  const SDL_Rect whole{0, 0, 256, 256};
  PixelRect placed;
  SDL_Texture* square = copies.Get(source_, 1, whole, 80, 80);
  ASSERT_NE(copies.GetTurned(square, 1, whole, 80, 80, 40, 40, 30, 0, placed), nullptr);
  EXPECT_EQ(placed.width, 2 * (static_cast<int>(std::ceil(40 * std::sqrt(2.0))) + 2));
  EXPECT_EQ(placed.height, placed.width);
  EXPECT_EQ(placed.x, 40 - placed.width / 2);

  SDL_Texture* disc = copies.Get(disc_, 2, whole, 80, 80);
  ASSERT_NE(copies.GetTurned(disc, 2, whole, 80, 80, 40, 40, 30, 0, placed), nullptr);
  EXPECT_GE(placed.width, 80 + 4);
  EXPECT_LE(placed.width, 80 + 8);
  EXPECT_EQ(placed.x, 40 - placed.width / 2);
}
// A star popping in from twenty times its size: a whole copy would be 2000 x 2000 pixels; the
// part over the screen costs about the screen.
TEST_F(SdlScaledTexturesTest, APictureLargerThanTheScreenIsCopiedOnlyWhereItShows) {
  SdlScaledTextures copies(renderer_);
  const SDL_Rect whole{0, 0, 256, 256};
  struct Case {
    PixelRect shown;
  };
  for (const Case c : {Case{{500, 700, 270, 480}}, Case{{0, 0, 270, 480}},
                       Case{{1730, 1520, 270, 480}}, Case{{999, 3, 1, 1}}}) {
    SCOPED_TRACE(::testing::Message() << c.shown.x << "," << c.shown.y);
    PixelRect placed;
    SDL_Texture* part = copies.GetPart(source_, 1, whole, 2000, 2000, c.shown, placed);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(placed.ClippedTo(c.shown), c.shown) << "every pixel shown is in the copy";
    constexpr int kPixelsPerTexel = 8;  // 2000 / 256, rounded up
    EXPECT_LE(placed.width, c.shown.width + 2 * kPixelsPerTexel);
    EXPECT_LE(placed.height, c.shown.height + 2 * kPixelsPerTexel);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(part, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, placed.width);
    EXPECT_EQ(h, placed.height);
    PixelRect again;
    EXPECT_EQ(copies.GetPart(source_, 1, whole, 2000, 2000, c.shown, again), part) << "kept";
    EXPECT_EQ(again, placed);
  }
  EXPECT_LE(copies.bytesKept(),
            SdlScaledTextures::kPartScreens * TexelBytes(64, 64) + TexelBytes(286, 496))
      << "only the latest parts are kept";
  PixelRect turned;
  SDL_Texture* button = copies.Get(source_, 1, whole, 48, 48);
  ASSERT_NE(copies.GetTurned(button, 1, whole, 48, 48, 24, 24, 30, 0, turned), nullptr);
  copies.Clear();
  EXPECT_EQ(copies.bytesKept(), 0u) << "scaled, turned and parts all go";
}

// The texels of a copy `w` x `h`, read through a target it is copied onto unblended.
std::vector<uint32_t> TexelsOf(SDL_Renderer* renderer, SDL_Texture* copy, int w, int h) {
  std::vector<uint32_t> texels(static_cast<size_t>(w) * h, 0xDEADBEEF);
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return texels;
  SDL_SetRenderTarget(renderer, target);
  SDL_BlendMode blend;
  SDL_GetTextureBlendMode(copy, &blend);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, copy, nullptr, nullptr);
  SDL_SetTextureBlendMode(copy, blend);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(), w * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return texels;
}

// Turned copies made from the picture's texels hold what SDL's own turn gives, at every whole
// degree, mirrored or not (mirrored ones and quarter turns are still SDL's), about a centre on
// and off the texel grid.
TEST_F(SdlScaledTexturesTest, TurnedCopiesMadeHereEqualTheOnesSdlMakes) {
  SdlScaledTextures here(renderer_);
  SdlScaledTextures bySdl(renderer_);
  bySdl.turnTexelsHere(false);
  const SDL_Rect whole{0, 0, 256, 256};
  // The copies turned are smoothed, as the game's are.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  for (const float center : {20.0f, 19.5f}) {
    SDL_Texture* scaled = here.Get(disc_, 3, whole, 40, 40);
    SDL_Texture* scaledBySdl = bySdl.Get(disc_, 3, whole, 40, 40);
    for (int turn = 0; turn < 360; ++turn) {
      for (const int flip : {0, 1}) {
        SCOPED_TRACE(std::to_string(turn) + " degrees, flip " + std::to_string(flip) + ", centre " +
                     std::to_string(center));
        PixelRect placed;
        PixelRect placedBySdl;
        SDL_Texture* ours =
            here.GetTurned(scaled, 3, whole, 40, 40, center, center, turn, flip, placed);
        SDL_Texture* sdls =
            bySdl.GetTurned(scaledBySdl, 3, whole, 40, 40, center, center, turn, flip, placedBySdl);
        ASSERT_TRUE(ours && sdls);
        ASSERT_EQ(placed, placedBySdl);
        ASSERT_EQ(TexelsOf(renderer_, ours, placed.width, placed.height),
                  TexelsOf(renderer_, sdls, placed.width, placed.height));
      }
    }
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

// Copies made while another texture is the render target (the backdrop, drawn clipped to a
// damaged rectangle) leave that target and its clip rectangle as they were.
TEST_F(SdlScaledTexturesTest, MakingACopyKeepsTheRenderTargetAndItsClip) {
  SdlScaledTextures copies(renderer_);
  SDL_Texture* backdrop =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64);
  ASSERT_NE(backdrop, nullptr);
  ASSERT_EQ(SDL_SetRenderTarget(renderer_, backdrop), 0);
  const SDL_Rect clip{5, 6, 20, 30};
  SDL_RenderSetClipRect(renderer_, &clip);
  const SDL_Rect whole{0, 0, 256, 256};
  PixelRect placed;
  SDL_Texture* scaled = copies.Get(disc_, 2, whole, 40, 40);
  ASSERT_NE(copies.GetTurned(scaled, 2, whole, 40, 40, 20, 20, 45, 0, placed), nullptr);
  EXPECT_EQ(SDL_GetRenderTarget(renderer_), backdrop);
  ASSERT_TRUE(SDL_RenderIsClipEnabled(renderer_));
  SDL_Rect kept;
  SDL_RenderGetClipRect(renderer_, &kept);
  EXPECT_TRUE(kept.x == clip.x && kept.y == clip.y && kept.w == clip.w && kept.h == clip.h);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(backdrop);
}
}  // namespace
