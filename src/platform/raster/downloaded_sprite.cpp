#include "platform/raster/downloaded_sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <optional>

#include "platform/raster/memory_images.h"
#include "platform/raster/sdl_surface_pixels.h"
#include "platform/render/image_header.h"

namespace {
// A progressive JPEG is decoded once over per scan: the usual encoders write at most ten, and a
// picture whose scans repeat could otherwise hold the frame for minutes within the pixel limit.
constexpr int kMaxJpegScans = 16;

enum class PictureType { kPng, kJpeg };

struct Header {
  PictureType type;
  uint64_t width;
  uint64_t height;
};

std::optional<Header> ReadHeader(std::string_view bytes) {
  std::optional<Vec2> size = image_header::PngSize(bytes);
  PictureType type = PictureType::kPng;
  if (!size) {
    size = image_header::JpegSize(bytes);
    type = PictureType::kJpeg;
  }
  if (!size) return std::nullopt;
  return Header{type, static_cast<uint64_t>(size->x), static_cast<uint64_t>(size->y)};
}

// Why the picture is refused before decoding, or empty.
std::string Refusal(const Header& header, std::string_view bytes, int64_t maxPixels) {
  // Each side is at most 2^24, so the product fits 64 bits.
  if (maxPixels < 0 || header.width * header.height > static_cast<uint64_t>(maxPixels)) {
    return "picture of " + std::to_string(header.width) + "x" + std::to_string(header.height) +
           " pixels is over the limit of " + std::to_string(maxPixels);
  }
  if (header.type == PictureType::kJpeg) {
    const int scans = image_header::JpegScanCount(bytes);
    if (scans > kMaxJpegScans) {
      return "JPEG of " + std::to_string(scans) + " scans is over the limit of " +
             std::to_string(kMaxJpegScans);
    }
  }
  return "";
}

// Decodes with the decoder of the type the header named, never by what the body looks like.
std::optional<RgbaImage> Decode(std::string_view bytes, PictureType type, std::string& error) {
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = nullptr;
  if (memory) surface = type == PictureType::kPng ? IMG_LoadPNG_RW(memory) : IMG_LoadJPG_RW(memory);
  if (memory) SDL_RWclose(memory);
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
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "picture of " + std::to_string(bytes.size()) + " bytes is too large";
    return nullptr;
  }
  const std::optional<Header> header = ReadHeader(bytes);
  if (!header) {
    error = "not a PNG or JPEG picture";
    return nullptr;
  }
  error = Refusal(*header, bytes, maxPixels);
  if (!error.empty()) return nullptr;
  std::optional<RgbaImage> image = Decode(bytes, header->type, error);
  if (!image) return nullptr;
  if (static_cast<uint64_t>(image->width) != header->width ||
      static_cast<uint64_t>(image->height) != header->height) {
    error = "the picture decoded to another size than its header says";
    return nullptr;
  }
  const Vec2 decoded{static_cast<float>(image->width), static_cast<float>(image->height)};
  const std::string path = memory_images::Add(std::move(*image));
  auto* sprite = new Sprite(path, decoded, TexelRect{0, 0, decoded.x, decoded.y}, Vec2{0.5f, 0.5f},
                            pixelsPerUnit, false);
  return std::shared_ptr<const Sprite>(sprite, [](const Sprite* s) {
    memory_images::Remove(s->texturePath());
    delete s;
  });
}
