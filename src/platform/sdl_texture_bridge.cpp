/*
 * Turns an SDL surface into a texture of the draw target by way of an RGBA copy with tightly
 * packed rows. The copy is freed here; the caller's surface is not.
 */
#include "platform/sdl_texture_bridge.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/log.h"

namespace {
// The surface's rows without the padding SDL may put at the end of each.
std::vector<unsigned char> PackedRows(const SDL_Surface& rgba) {
  const size_t rowBytes = static_cast<size_t>(rgba.w) * 4;
  std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(rgba.h));
  const auto* source = static_cast<const unsigned char*>(rgba.pixels);
  for (int y = 0; y < rgba.h; ++y) {
    // At width 3 with a pitch of 16, row 2 is read from byte 32 and written at byte 24.
    std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(y),
                source + static_cast<size_t>(rgba.pitch) * static_cast<size_t>(y), rowBytes);
  }
  return pixels;
}
}  // namespace

std::unique_ptr<Texture> TextureFromSurface(DrawTarget& target, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    debug::LogError(std::string("cannot convert a surface to RGBA: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Texture> texture;
  // SDL allows reading pixels only under the lock; if locking fails, the texture stays null and
  // the copy is still freed below.
  if (SDL_LockSurface(rgba) == 0) {
    texture = target.CreateTexture(PackedRows(*rgba).data(), rgba->w, rgba->h);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  if (!texture) debug::LogError("cannot make a texture from a surface");
  return texture;
}
