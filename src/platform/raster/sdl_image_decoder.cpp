/*
 * Turns a picture file into an SDL surface by one of two routes. SVG text is looked up in the
 * raster cache and rasterised on a miss, while other files go straight to IMG_Load, which takes no
 * width. Each surface is held by a shared pointer whose deleter frees it, so it can outlive the
 * DecodedImage that carried it. Failure shows as a null surface, not as an exception or a log
 * line. DecodeImage leaves `keep` for the caller to run; DecodeAndKeepImage runs it before
 * returning.
 */
#include "platform/raster/sdl_image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/raster/raster_cache.h"
#include "platform/render/image_header.h"
#include "platform/store/file_bytes.h"

namespace {
std::shared_ptr<SDL_Surface> Owned(SDL_Surface* surface) {
  if (!surface) return nullptr;
  return std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
}

// A surface over the image's own texels, which it keeps alive: nothing is copied.
std::shared_ptr<SDL_Surface> SurfaceOver(RgbaImage image) {
  // SDL stores just the address of the texels, so they move to a heap vector that stays put. The
  // deleter's captured `pixels` holds that vector until the surface has been freed.
  auto pixels = std::make_shared<std::vector<uint8_t>>(std::move(image.pixels));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels->data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  return std::shared_ptr<SDL_Surface>(surface,
                                      [pixels](SDL_Surface* over) { SDL_FreeSurface(over); });
}

// The art rasterised `width` wide, in RGBA32.
SDL_Surface* Rasterise(const std::string& svgText, int width) {
  // The stream reads `svgText` in place, so the text has to stay alive until SDL_RWclose. SDL
  // refuses a zero-length buffer, so an empty file ends here with nullptr.
  SDL_RWops* bytes = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  if (!bytes) return nullptr;
  // Height 0 lets SDL_image derive the height from the art's own proportions.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(bytes, width, 0);
  SDL_RWclose(bytes);
  // A null result and a surface already in RGBA32 leave by the same return. Otherwise the first
  // surface is freed whether or not the conversion worked.
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return rgba;
}

DecodedImage DecodeSvg(const std::string& path, int width, const std::string& cacheFolder) {
  const std::optional<std::string> svgText = ReadWholeFile(path);
  if (!svgText) return {};
  DecodedImage decoded;
  raster_cache::Cached cached = raster_cache::Load(cacheFolder, *svgText, width);
  if (cached.image) {
    decoded.surface = SurfaceOver(std::move(*cached.image));
    // A kept copy that cannot be wrapped in a surface counts as a miss, and the art is rasterised
    // below.
    if (decoded.surface) return decoded;
  }
  if (cached.mismatched) {
    decoded.note = "raster cache: the kept copy of " + path + " was damaged; rasterised again";
  }
  decoded.surface = Owned(Rasterise(*svgText, width));
  if (!decoded.surface || !raster_cache::kKept) return decoded;
  // Runs after this function has returned, perhaps on another thread, so it owns copies of the
  // folder and the text and a share of the surface.
  decoded.keep = [folder = cacheFolder, svgText = *svgText, width, surface = decoded.surface] {
    // The pitch goes along because SDL may pad rows beyond width * 4 bytes.
    const raster_cache::TexelRows texels{static_cast<const uint8_t*>(surface->pixels), surface->w,
                                         surface->h, static_cast<size_t>(surface->pitch)};
    return raster_cache::Store(folder, svgText, width, texels).value_or("");
  };
  return decoded;
}
}  // namespace

DecodedImage DecodeImage(const std::string& path, int width, const std::string& cacheFolder) {
  // A folder or FIFO under an image's name crashes or blocks the decoders: the placeholder shows.
  if (!MayOpenAsFile(path)) return {};
  if (!image_header::IsSvgPath(path)) {
    DecodedImage decoded;
    decoded.surface = Owned(IMG_Load(path.c_str()));
    return decoded;
  }
  return DecodeSvg(path, width, cacheFolder);
}

DecodedImage DecodeAndKeepImage(const std::string& path, int width) {
  DecodedImage decoded = DecodeImage(path, width, raster_cache::Folder());
  if (!decoded.keep) return decoded;
  const std::string failure = decoded.keep();
  // Dropping the function also releases its share of the surface and its copy of the SVG text.
  decoded.keep = nullptr;
  if (!failure.empty()) decoded.note += (decoded.note.empty() ? "" : "; ") + failure;
  return decoded;
}
