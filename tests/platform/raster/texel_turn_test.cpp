// Texels turned here equal, texel for texel, what SDL's software renderer draws when it turns the
// same picture with blending off onto a cleared copy (the way turned copies were made before):
// every whole degree but the quarter turns, centres on and off the texel grid, smooth and not,
// copies smaller and larger than the turned picture.
#include "platform/raster/texel_turn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/software_renderer.h"

namespace {
constexpr int kSide = 48;

// A picture with a soft rim and colours that change across it, so a turn a texel off shows.
std::vector<uint32_t> Picture() {
  std::vector<uint32_t> texels(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double d = std::hypot(x + 0.5 - 24, y + 0.5 - 22);
      const auto alpha = static_cast<uint32_t>(std::clamp(255.0 * (23 - d) / 3, 0.0, 255.0));
      texels[y * kSide + x] = alpha << 24 | static_cast<uint32_t>(x * 5) << 16 |
                              static_cast<uint32_t>(y * 5) << 8 |
                              static_cast<uint32_t>((x * y) & 0xFF);
    }
  }
  return texels;
}

class TexelTurnTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(renderer_, nullptr); }

  // What SDL draws: the picture turned with blending off onto a cleared `w` x `h` copy, its
  // top-left corner at `origin`.
  std::vector<uint32_t> SdlTurned(const std::vector<uint32_t>& texels, const TexelTurn& turn,
                                  int originX, int originY, int w, int h) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, turn.smooth ? "linear" : "nearest");
    SDL_Texture* picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xDEADBEEF);
    if (picture && copy) {
      SDL_UpdateTexture(picture, nullptr, texels.data(), kSide * 4);
      SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
      SDL_SetRenderTarget(renderer_, copy);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      const SDL_FRect at{static_cast<float>(originX), static_cast<float>(originY), kSide, kSide};
      const SDL_FPoint center{turn.centerX, turn.centerY};
      SDL_RenderCopyExF(renderer_, picture, nullptr, &at, turn.degrees, &center, SDL_FLIP_NONE);
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
      SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (copy) SDL_DestroyTexture(copy);
    if (picture) SDL_DestroyTexture(picture);
    return pixels;
  }

  SoftwareRenderer software_{16, 16};
  SDL_Renderer* renderer_ = software_.get();
};

struct Case {
  std::string name;
  float centerX, centerY;
  bool smooth;
  int originX, originY, w, h;  // where the picture's corner goes in a copy of w x h
};

TEST_F(TexelTurnTest, TurnedTexelsEqualSdlsAtEveryWholeDegree) {
  const std::vector<uint32_t> texels = Picture();
  const std::vector<Case> cases = {
      {"centred, smooth, a copy holding the turn", 24, 24, true, 10, 10, 68, 68},
      {"off the grid, smooth, a copy cut at its sides", 23.5f, 21.25f, true, 4, 6, 56, 52},
      {"centred, nearest", 24, 24, false, 10, 10, 68, 68},
      {"a centre at a corner, smooth", 0, 0, true, 50, 50, 100, 100},
  };
  for (const Case& c : cases) {
    for (int degrees = 1; degrees < 360; ++degrees) {
      if (!TurnsLikeSdl(degrees)) continue;
      SCOPED_TRACE(c.name + ", " + std::to_string(degrees) + " degrees");
      const TexelTurn turn{static_cast<double>(degrees), c.centerX, c.centerY, c.smooth};
      std::vector<uint32_t> ours(static_cast<size_t>(c.w) * c.h, 0);
      TurnTexels(texels.data(), kSide, kSide, turn, c.originX, c.originY, ours.data(), c.w, c.h);
      const std::vector<uint32_t> sdls = SdlTurned(texels, turn, c.originX, c.originY, c.w, c.h);
      int differing = 0;
      for (size_t i = 0; i < ours.size(); ++i) differing += ours[i] != sdls[i];
      ASSERT_EQ(differing, 0);
    }
  }
}

TEST(TexelTurnAngles, QuarterTurnsAreLeftToSdl) {
  for (const double degrees : {0.0, 90.0, 180.0, 270.0, -90.0, 360.0})
    EXPECT_FALSE(TurnsLikeSdl(degrees)) << degrees;
  for (const double degrees : {1.0, 89.0, 91.0, 359.0, -1.0})
    EXPECT_TRUE(TurnsLikeSdl(degrees)) << degrees;
}
}  // namespace
