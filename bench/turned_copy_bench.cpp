// What a new turned copy of a small picture costs the software renderer (the swap ring makes one
// for each new whole degree it shows during its first turns): a 64 x 64 picture with a soft rim,
// smoothed, turned to the next whole degree each iteration, made from its texels here (here:1,
// the game's way) or by SDL's own turn (here:0). Counter: copies made per iteration (1).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/raster/sdl_scaled_textures.h"

namespace {
constexpr int kSide = 64;

// A ring with soft edges, as the swap ring's picture.
SDL_Texture* Ring(SDL_Renderer* renderer) {
  std::vector<uint32_t> texels(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double d = std::abs(std::hypot(x + 0.5 - 32, y + 0.5 - 32) - 26);
      const auto alpha = static_cast<uint32_t>(std::clamp(255.0 * (5 - d) / 2, 0.0, 255.0));
      texels[y * kSide + x] =
          alpha ? alpha << 24 | 0x40A0F0u : 0;  // clear texels are 0, as rasterised
    }
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  if (texture) SDL_UpdateTexture(texture, nullptr, texels.data(), kSide * 4);
  return texture;
}

void BM_NewTurnedCopy(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
  SDL_Texture* ring = renderer ? Ring(renderer) : nullptr;
  if (!ring) {
    state.SkipWithError("no software renderer");
    return;
  }
  const SDL_Rect whole{0, 0, kSide, kSide};
  auto copies = std::make_unique<SdlScaledTextures>(renderer);
  // The picture as drawn 1:1 from a copy at its drawn size, one pixel smaller, as the game's are.
  SDL_Texture* scaled = nullptr;
  int turn = 0;
  int64_t made = 0;
  for (auto _ : state) {
    if (turn % 360 == 0) {
      state.PauseTiming();
      copies = std::make_unique<SdlScaledTextures>(renderer);
      copies->turnTexelsHere(state.range(0) != 0);
      scaled = copies->Get(ring, 1, whole, kSide - 1, kSide - 1);
      turn = 1;
      state.ResumeTiming();
    }
    PixelRect placed;
    benchmark::DoNotOptimize(
        copies->GetTurned(scaled, 1, whole, kSide - 1, kSide - 1, 31.5f, 31.5f, turn, 0, placed));
    ++turn;
    ++made;
  }
  state.counters["copies_per_iteration"] =
      benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
  copies.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}
}  // namespace

BENCHMARK(BM_NewTurnedCopy)->ArgName("here")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
