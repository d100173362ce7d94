/*
 * Converts the surface to a temporary RGBA one, then copies its rows into a tightly packed image
 * that outlives it.
 */
#include "platform/raster/sdl_surface_pixels.h"

#include <SDL.h>

#include <cstring>

#include "platform/base/log.h"

std::optional<RgbaImage> SurfacePixels(SDL_Surface* surface) {
  SDL_Surface* rgba =
      surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!rgba) {
    debug::LogError(std::string("cannot convert a surface to RGBA: ") + SDL_GetError());
    return std::nullopt;
  }
  RgbaImage image{rgba->w, rgba->h, {}};
  // Four bytes a pixel: a 5-pixel row takes 20 bytes in the image, even where `pitch` is larger.
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  image.pixels.resize(rowBytes * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // SDL may pad each row; the copy has none.
  const auto* source = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.pixels.data() + rowBytes * static_cast<size_t>(y),
                source + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), rowBytes);
  }
  SDL_UnlockSurface(rgba);
  // Only the converted copy is freed; the caller still owns `surface`.
  SDL_FreeSurface(rgba);
  return image;
}
