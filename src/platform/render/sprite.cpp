/*
 * Builds sprites on first request and shares one object among equal requests. Sprites::Get
 * resolves the path and checks the scale before forming the key; MakeSprite then takes the image's
 * size from a second map, filled once per path. Neither map drops an entry, which keeps the
 * returned pointers valid.
 */
#include "platform/render/sprite.h"

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/image_header.h"
#include "platform/store/paths.h"

namespace {
constexpr float kDefaultPixelsPerUnit = 512;
constexpr TexelRect kWholeImage{};

struct SpriteKey {
  std::string path;
  TexelRect region;
  float pivotX;
  float pivotY;
  float pixelsPerUnit;
  // Spelled out: a deduced ordering is deleted where std::string has no operator<=> (libc++ 13).
  std::partial_ordering operator<=>(const SpriteKey&) const = default;
};

std::map<SpriteKey, std::unique_ptr<Sprite>>& Cache() {
  static std::map<SpriteKey, std::unique_ptr<Sprite>> sprites;
  return sprites;
}

// The image's size, read once per path; nothing when the file is missing or unreadable.
std::optional<Vec2> ImageSize(const std::string& path) {
  static std::map<std::string, std::optional<Vec2>> sizes;
  auto it = sizes.find(path);
  if (it == sizes.end()) {
    // A failed read is stored too, as an empty optional, so a missing file is tried and logged
    // once, and a file that appears later in the run is not noticed.
    it = sizes.emplace(path, image_header::ReadSize(path)).first;
    if (!it->second) debug::LogWarning("sprite image missing or unreadable: " + path);
  }
  return it->second;
}

float CheckedPixelsPerUnit(float pixelsPerUnit, const std::string& path) {
  // The comparison is false for NaN too, so NaN, zero and negative scales all take the default.
  // None of them can reach the division in worldSize or upset the ordering of the map.
  if (pixelsPerUnit > 0) return pixelsPerUnit;
  debug::LogWarning("sprite " + path + " has pixels per unit " + std::to_string(pixelsPerUnit) +
                    "; using " + std::to_string(kDefaultPixelsPerUnit));
  return kDefaultPixelsPerUnit;
}

std::unique_ptr<Sprite> MakeSprite(const SpriteKey& key) {
  const std::optional<Vec2> size = ImageSize(key.path);
  const Vec2 imageSize = size.value_or(Vec2{Sprites::kPlaceholderSize, Sprites::kPlaceholderSize});
  // Without a readable image the requested region means nothing, so the sprite shows the whole
  // 64x64 placeholder instead.
  const TexelRect region =
      (key.region == kWholeImage || !size) ? TexelRect{0, 0, imageSize.x, imageSize.y} : key.region;
  return std::make_unique<Sprite>(key.path, imageSize, region, Vec2{key.pivotX, key.pivotY},
                                  key.pixelsPerUnit, !size);
}
}  // namespace

Sprite::Sprite(std::string texturePath, Vec2 imageSize, TexelRect region, Vec2 pivot,
               float pixelsPerUnit, bool placeholder)
    : texturePath_(std::move(texturePath)),
      imageSize_(imageSize),
      region_(region),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      placeholder_(placeholder) {}

const Sprite* Sprites::Get(const std::string& assetPath, float pixelsPerUnit) {
  return Get(assetPath, kWholeImage, Vec2{0.5f, 0.5f}, pixelsPerUnit);
}

const Sprite* Sprites::Get(const std::string& assetPath, TexelRect region, Vec2 pivot,
                           float pixelsPerUnit) {
  std::string path = Paths::Asset(assetPath);
  const float ppu = CheckedPixelsPerUnit(pixelsPerUnit, path);
  // The key holds the checked scale, so requests with 0 and with 512 pixels per unit share one
  // sprite.
  SpriteKey key{std::move(path), region, pivot.x, pivot.y, ppu};
  // A new key gets an empty pointer here, which the next line fills.
  auto& sprite = Cache()[key];
  if (!sprite) sprite = MakeSprite(key);
  return sprite.get();
}
