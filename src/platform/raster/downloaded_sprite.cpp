#include "platform/raster/downloaded_sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>

#include "platform/raster/memory_images.h"
#include "platform/raster/sdl_surface_pixels.h"
#include "platform/render/image_header.h"

namespace {
std::optional<Vec2> HeaderSize(std::string_view bytes) {
  if (auto size = image_header::PngSize(bytes)) return size;
  return image_header::JpegSize(bytes);
}

std::optional<RgbaImage> Decode(std::string_view bytes, std::string& error) {
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = memory ? IMG_Load_RW(memory, 1) : nullptr;
  if (!surface) {
    error = std::string("cannot decode the picture: ") + IMG_GetError();
    return std::nullopt;
  }
  std::optional<RgbaImage> image = SurfacePixels(surface);
  SDL_FreeSurface(surface);
  if (!image) error = "cannot decode the picture";
  return image;
}
}  // namespace

std::shared_ptr<const Sprite> DecodeDownloadedSprite(std::string_view bytes, int64_t maxPixels,
                                                     float pixelsPerUnit, std::string& error) {
  const std::optional<Vec2> size = HeaderSize(bytes);
  if (!size) {
    error = "not a PNG or JPEG picture";
    return nullptr;
  }
  const auto pixels = static_cast<int64_t>(size->x) * static_cast<int64_t>(size->y);
  if (pixels > maxPixels) {
    error = "picture of " + std::to_string(static_cast<int64_t>(size->x)) + "x" +
            std::to_string(static_cast<int64_t>(size->y)) + " pixels is over the limit of " +
            std::to_string(maxPixels);
    return nullptr;
  }
  std::optional<RgbaImage> image = Decode(bytes, error);
  if (!image) return nullptr;
  const Vec2 decoded{static_cast<float>(image->width), static_cast<float>(image->height)};
  const std::string path = memory_images::Add(std::move(*image));
  auto* sprite = new Sprite(path, decoded, TexelRect{0, 0, decoded.x, decoded.y}, Vec2{0.5f, 0.5f},
                            pixelsPerUnit, false);
  return std::shared_ptr<const Sprite>(sprite, [](const Sprite* s) {
    memory_images::Remove(s->texturePath());
    delete s;
  });
}
