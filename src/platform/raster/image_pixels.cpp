/*
 * Loads a picture file through an SDL surface into pixels the caller owns, and reads single pixels
 * from them as colours.
 */
#include "platform/raster/image_pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/log.h"
#include "platform/raster/sdl_surface_pixels.h"
#include "platform/store/file_bytes.h"

// Nothing is range-checked, so x and y must lie inside the picture. With width 10, (3, 2) starts
// at byte 92.
Color RgbaImage::At(int x, int y) const {
  const uint8_t* p =
      pixels.data() +
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::optional<RgbaImage> DecodeImageFile(const std::string& path) {
  SDL_Surface* loaded = MayOpenAsFile(path) ? IMG_Load(path.c_str()) : nullptr;
  if (!loaded) {
    debug::LogWarning("cannot decode image " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  std::optional<RgbaImage> image = SurfacePixels(loaded);
  SDL_FreeSurface(loaded);
  return image;
}
