#include "platform/raster/sdl_image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <optional>
#include <utility>

#include "platform/raster/raster_cache.h"
#include "platform/render/image_header.h"
#include "platform/store/file_bytes.h"

namespace {
SDL_Surface* SurfaceOf(const RgbaImage& image) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                image.pixels.data() + static_cast<size_t>(y) * row, row);
  }
  return surface;
}

// The texels of an RGBA32 surface, rows without padding.
RgbaImage ImageOf(const SDL_Surface& surface) {
  RgbaImage image;
  image.width = surface.w;
  image.height = surface.h;
  const size_t row = static_cast<size_t>(surface.w) * 4;
  image.pixels.resize(row * static_cast<size_t>(surface.h));
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(
        image.pixels.data() + static_cast<size_t>(y) * row,
        static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch, row);
  }
  return image;
}

// The art rasterised `width` wide, in RGBA32.
SDL_Surface* Rasterise(const std::string& svgText, int width) {
  SDL_RWops* bytes = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  if (!bytes) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(bytes, width, 0);
  SDL_RWclose(bytes);
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return rgba;
}

DecodedImage DecodeSvg(const std::string& path, int width, const std::string& cacheFolder) {
  const std::optional<std::string> svgText = ReadWholeFile(path);
  if (!svgText) return {};
  DecodedImage decoded;
  const raster_cache::Cached cached = raster_cache::Load(cacheFolder, *svgText, width);
  if (cached.image) {
    decoded.surface = SurfaceOf(*cached.image);
    if (decoded.surface) return decoded;
  }
  if (cached.mismatched) {
    decoded.note = "raster cache: the kept copy of " + path + " was damaged; rasterised again";
  }
  decoded.surface = Rasterise(*svgText, width);
  if (!decoded.surface || !raster_cache::kKept) return decoded;
  decoded.keep = [folder = cacheFolder, svgText = *svgText, width,
                  image = ImageOf(*decoded.surface)] {
    return raster_cache::Store(folder, svgText, width, image).value_or("");
  };
  return decoded;
}
}  // namespace

DecodedImage DecodeImage(const std::string& path, int width, const std::string& cacheFolder) {
  // A folder or FIFO under an image's name crashes or blocks the decoders: the placeholder shows.
  if (!MayOpenAsFile(path)) return {};
  if (!image_header::IsSvgPath(path)) {
    DecodedImage decoded;
    decoded.surface = IMG_Load(path.c_str());
    return decoded;
  }
  return DecodeSvg(path, width, cacheFolder);
}

DecodedImage DecodeAndKeepImage(const std::string& path, int width) {
  DecodedImage decoded = DecodeImage(path, width, raster_cache::Folder());
  if (!decoded.keep) return decoded;
  const std::string failure = decoded.keep();
  decoded.keep = nullptr;
  if (!failure.empty()) decoded.note += (decoded.note.empty() ? "" : "; ") + failure;
  return decoded;
}
