/*
 * Unpacks the surface with SurfacePixels, then has the target make a texture from the unpadded
 * rows.
 */
#include "platform/raster/sdl_texture_bridge.h"

#include "platform/base/log.h"
#include "platform/raster/sdl_surface_pixels.h"

std::unique_ptr<Texture> TextureFromSurface(DrawTarget& target, SDL_Surface* surface) {
  const std::optional<RgbaImage> image = SurfacePixels(surface);
  // SurfacePixels has already logged why, so nothing is logged here.
  if (!image) return nullptr;
  std::unique_ptr<Texture> texture =
      target.CreateTexture(image->pixels.data(), image->width, image->height);
  if (!texture) debug::LogError("cannot make a texture from a surface");
  return texture;
}
