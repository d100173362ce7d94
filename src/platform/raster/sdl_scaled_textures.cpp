/*
 * Renders copies of picture textures at the size, part or angle they are drawn at, and keeps them
 * for later draws. Get, GetPart and GetTurned each build a key from the picture's serial and
 * geometry, look in their own cache and render on a miss. GetTurned works on a picture already at
 * its drawn size and asks TurnedPlace for the square to hold it, which in turn relies on a
 * measured reach that is remembered. A copy that could not be made is stored as null, so the
 * attempt is not repeated while its entry lasts. Rendering and reading back change the renderer's
 * target, which TargetSwitch restores.
 */
#include "platform/raster/sdl_scaled_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/raster/texel_turn.h"

namespace {
// Makes `texture` the render target, unclipped, until the scope ends, then puts the renderer's
// target and clip rectangle back (SDL forgets the clip when one texture target follows another,
// as when a picture is turned while the backdrop is drawn in a clipped rectangle).
class TargetSwitch {
 public:
  // The old target and clip are read before the switch, because afterwards SDL would report those
  // of the new target. The initialisers run in the order the members are declared, so keep
  // renderer_ first.
  TargetSwitch(SDL_Renderer* renderer, SDL_Texture* texture)
      : renderer_(renderer),
        previous_(SDL_GetRenderTarget(renderer)),
        clipped_(SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer_, &clip_);
    ok_ = SDL_SetRenderTarget(renderer_, texture) == 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  TargetSwitch(const TargetSwitch&) = delete;
  TargetSwitch& operator=(const TargetSwitch&) = delete;
  // The target goes back before the clip: SDL applies a clip rectangle to the current target, so
  // the other order would set it on the copy.
  ~TargetSwitch() {
    SDL_SetRenderTarget(renderer_, previous_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  }
  bool ok() const { return ok_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  bool clipped_;
  SDL_Rect clip_{};
  bool ok_ = false;
};
}  // namespace

// Each field is mixed into the running hash in turn, so the order of the values counts as well as
// the values: 10 by 20 and 20 by 10 take different paths.
size_t SdlScaledTextures::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<uint64_t>{}(key.serial);
  for (const int part : {key.x, key.y, key.w, key.h, key.width, key.height, key.centerX,
                         key.centerY, key.turn, key.partX, key.partY, key.partW, key.partH}) {
    hash ^= std::hash<int>{}(part) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
  }
  return hash;
}

// Destroys the texture held so far, then empties `other` so that its destructor does not destroy
// the one taken over. The self-check keeps a self-move from destroying its own texture.
SdlScaledTextures::Owned& SdlScaledTextures::Owned::operator=(Owned&& other) noexcept {
  if (this != &other) {
    if (texture) SDL_DestroyTexture(texture);
    texture = other.texture;
    other.texture = nullptr;
  }
  return *this;
}

SdlScaledTextures::Owned::~Owned() {
  if (texture) SDL_DestroyTexture(texture);
}

// The capacities given here are placeholders: Clear replaces both caches at once with ones sized
// from the renderer's output.
SdlScaledTextures::SdlScaledTextures(SDL_Renderer* renderer)
    : renderer_(renderer), cache_(kLeastCapacityBytes), parts_(kLeastCapacityBytes) {
  Clear();
}

// Room for one screenful of texels, held between the two limits so that a tiny window still caches
// and a huge one stays bounded.
size_t SdlScaledTextures::CapacityFor(int screenWidth, int screenHeight) {
  return std::clamp(TexelBytes(screenWidth, screenHeight), kLeastCapacityBytes, kMostCapacityBytes);
}

// Also the place where the capacities follow a changed output size. Textures handed out earlier
// belong to the caches, so none may be used after this call.
void SdlScaledTextures::Clear() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  cache_ = LruCache<Key, Owned, KeyHash>(CapacityFor(w, h));
  parts_ = LruCache<Key, Owned, KeyHash>(kPartScreens * TexelBytes(w, h));
  turned_.Clear();
  reaches_.Clear();
}

// One picture can have many entries, one for each size, region, part or angle, so the caches are
// swept by serial instead of looked up by key.
void SdlScaledTextures::Forget(uint64_t serial) {
  const auto ofIt = [serial](const Key& key) { return key.serial == serial; };
  cache_.EraseIf(ofIt);
  parts_.EraseIf(ofIt);
  turned_.EraseIf(ofIt);
}

// The result is either `source` or a copy filled by `region` alone. A caller has to tell them
// apart: from `source` it draws `region`, from a copy the whole texture. The cache owns the copy.
SDL_Texture* SdlScaledTextures::Get(SDL_Texture* source, uint64_t serial, const SDL_Rect& region,
                                    int width, int height) {
  if (region.w == width && region.h == height) return source;
  const Key key{serial, region.x, region.y, region.w, region.h, width, height};
  // A null entry records an earlier failure; `source` is then left for the renderer to scale while
  // drawing.
  if (Owned* found = cache_.Find(key)) return found->texture ? found->texture : source;
  SDL_Texture* scaled = Make(source, region, width, height);
  cache_.Put(key, Owned(scaled), TexelBytes(width, height));
  return scaled ? scaled : source;
}

namespace {
// The whole texels (of `texels`, scaled to `size` pixels) whose pixels cover `count` pixels from
// `from`, and the pixels they are drawn on.
struct Span {
  int texel, texels, pixel, pixels;
};
// With 100 texels over 1000 pixels, 50 pixels from 25 touch texels 2 to 7, giving {2, 6, 20, 60}:
// six texels drawn on pixels 20 to 79. `texels` must be at least 1.
Span Covering(int from, int count, int texels, int size) {
  const double perTexel = static_cast<double>(size) / texels;
  // The clamps hold the span inside the picture and at least one texel long, even when the asked
  // pixels lie outside it.
  const int first = std::clamp(static_cast<int>(std::floor(from / perTexel)), 0, texels - 1);
  const int end =
      std::clamp(static_cast<int>(std::ceil((from + count) / perTexel)), first + 1, texels);
  // The outer edges are pinned to 0 and `size`. Inner edges round the same product whether they
  // start or end a span, so neighbouring spans meet without gap or overlap: 3 texels over 10
  // pixels break at 3 and 7.
  const int pixel = first == 0 ? 0 : static_cast<int>(std::lround(first * perTexel));
  const int endPixel = end == texels ? size : static_cast<int>(std::lround(end * perTexel));
  return {first, end - first, pixel, endPixel - pixel};
}
}  // namespace

// `shown` and `placed` are both in pixels from the drawn picture's top left corner. `placed` is
// usually a little larger than `shown`, since it grows to whole texels, and it is set even when
// the result is null.
SDL_Texture* SdlScaledTextures::GetPart(SDL_Texture* source, uint64_t serial,
                                        const SDL_Rect& region, int width, int height,
                                        const PixelRect& shown, PixelRect& placed) {
  const Span across = Covering(shown.x, shown.width, region.w, width);
  const Span down = Covering(shown.y, shown.height, region.h, height);
  placed = {across.pixel, down.pixel, across.pixels, down.pixels};
  // The key holds the texels covered and not `shown` itself, so moving the view within the same
  // texels finds the same copy.
  Key key{serial, region.x, region.y, region.w, region.h, width, height};
  key.partX = across.texel;
  key.partY = down.texel;
  key.partW = across.texels;
  key.partH = down.texels;
  // Unlike Get, a remembered failure comes back as null, and the caller has to draw the picture
  // another way.
  if (Owned* found = parts_.Find(key)) return found->texture;
  // The spans count from the region's corner, so its offset within the source is added.
  const SDL_Rect texels{region.x + across.texel, region.y + down.texel, across.texels, down.texels};
  SDL_Texture* part = Make(source, texels, across.pixels, down.pixels);
  parts_.Put(key, Owned(part), TexelBytes(across.pixels, down.pixels));
  return part;
}

SdlScaledTextures::Key SdlScaledTextures::TurnedKey(uint64_t serial, const SDL_Rect& region,
                                                    int width, int height, float centerX,
                                                    float centerY, int wholeDegrees, int flip) {
  // Centres are kept in sixteenths of a pixel, so 10.03 becomes 160 and 10.04 becomes 161. Angle
  // and flip share one number, with flip (0 to 3) in the low two bits: 90 degrees with flip 1
  // gives 361.
  return {serial,
          region.x,
          region.y,
          region.w,
          region.h,
          width,
          height,
          static_cast<int>(std::lround(centerX * 16)),
          static_cast<int>(std::lround(centerY * 16)),
          wholeDegrees * 4 + flip};
}

namespace {
// The turn in whole degrees from 0 to 359, or nothing for a fraction of a degree.
std::optional<int> WholeDegrees(double degrees) {
  // fmod keeps the sign, hence the added 360 below: -30 becomes 330, and 390 becomes 30. A
  // fraction such as 0.5 is refused, which bounds the number of angles a picture can be cached at.
  const double turn = std::fmod(degrees, 360.0);
  if (turn != std::floor(turn)) return std::nullopt;
  return (static_cast<int>(turn) + 360) % 360;
}
}  // namespace

std::optional<PixelRect> SdlScaledTextures::TurnedPlace(SDL_Texture* scaled, uint64_t serial,
                                                        const SDL_Rect& region, int width,
                                                        int height, float centerX, float centerY,
                                                        double degrees, int flip) {
  const std::optional<int> whole = WholeDegrees(degrees);
  if (!whole) return std::nullopt;
  const Key key = TurnedKey(serial, region, width, height, centerX, centerY, *whole, flip);
  // A square about the centre that holds the picture's texels at any angle, on whole pixels.
  const double reach = std::ceil(Reach(scaled, key, width, height, centerX, centerY)) + 2;
  const int side = 2 * static_cast<int>(reach);
  if (side > kLargestTurnedSide) return std::nullopt;
  return PixelRect{static_cast<int>(std::floor(centerX)) - static_cast<int>(reach),
                   static_cast<int>(std::floor(centerY)) - static_cast<int>(reach), side, side};
}

// `scaled` must already show the picture at width by height; `region` serves just to tell keys
// apart. On nullptr (a fraction of a degree, too large a square, or a failed copy) the caller has
// to turn the picture itself while drawing.
SDL_Texture* SdlScaledTextures::GetTurned(SDL_Texture* scaled, uint64_t serial,
                                          const SDL_Rect& region, int width, int height,
                                          float centerX, float centerY, double degrees, int flip,
                                          PixelRect& placed) {
  const std::optional<int> whole = WholeDegrees(degrees);
  if (!whole) return nullptr;
  const Key key = TurnedKey(serial, region, width, height, centerX, centerY, *whole, flip);
  if (Turned* found = turned_.Find(key)) {
    placed = found->placed;
    return found->texture.texture;
  }
  const std::optional<PixelRect> place =
      TurnedPlace(scaled, serial, region, width, height, centerX, centerY, degrees, flip);
  if (!place) return nullptr;
  placed = *place;
  SDL_Texture* copy = MakeTurned(scaled, width, height, centerX, centerY, *whole, flip, placed);
  // The place is stored with the copy, so a later hit needs neither the reach nor the square
  // worked out again.
  turned_.Put(key, Turned{Owned(copy), placed}, TexelBytes(placed.width, placed.height));
  return copy;
}

double SdlScaledTextures::Reach(SDL_Texture* scaled, const Key& turnedKey, int width, int height,
                                float centerX, float centerY) {
  Key key = turnedKey;
  // Distance from the centre does not change with the angle, so the turn is cleared and one
  // measurement serves every degree. That matters because reading pixels back from the renderer is
  // slow.
  key.turn = 0;
  if (const double* known = reaches_.Find(key)) return *known;
  // Without readable texels the farthest corner of the whole rectangle is used, which can be
  // larger than needed but not too small. A fully transparent picture was read, so it keeps its
  // reach of 0.
  const double reach = OpaqueReach(scaled, width, height, centerX, centerY)
                           .value_or(std::hypot(std::max(centerX, width - centerX),
                                                std::max(centerY, height - centerY)));
  reaches_.Put(key, reach);
  return reach;
}

// The farthest texel with any alpha from the centre: a round picture (a ball, a ring) turned
// needs a square of its diameter, not of its diagonal. Nothing when the texels cannot be read.
std::optional<double> SdlScaledTextures::OpaqueReach(SDL_Texture* scaled, int width, int height,
                                                     float centerX, float centerY) {
  std::vector<uint32_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height));
  bool read = false;
  {
    // SDL reads pixels from the current target, so the picture becomes the target for this block.
    // A texture not created as a target fails the switch, and the && then skips the read, which
    // would otherwise fetch the previous target's pixels.
    const TargetSwitch into(renderer_, scaled);
    read = into.ok() && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                             texels.data(), width * 4) == 0;
  }
  if (!read) return std::nullopt;
  double farthest = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // In ARGB8888 the top byte is the alpha.
      if ((texels[static_cast<size_t>(y) * width + x] >> 24) == 0) continue;
      // The texel's far corner from the centre.
      const double dx = std::max(std::abs(x - centerX), std::abs(x + 1 - centerX));
      const double dy = std::max(std::abs(y - centerY), std::abs(y + 1 - centerY));
      farthest = std::max(farthest, std::hypot(dx, dy));
    }
  }
  return farthest;
}

SDL_Texture* SdlScaledTextures::MakeTurned(SDL_Texture* scaled, int width, int height,
                                           float centerX, float centerY, int degrees, int flip,
                                           const PixelRect& placed) {
  if (turnTexelsHere_) {
    if (SDL_Texture* copy =
            TurnedHere(scaled, width, height, centerX, centerY, degrees, flip, placed))
      return copy;
  }
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, placed.width, placed.height);
  if (!copy) return nullptr;
  // The copy's corner stands at `placed`, so the picture is drawn shifted by the opposite amount:
  // a square starting at -11 puts it at 11.
  const SDL_FRect at{static_cast<float>(-placed.x), static_cast<float>(-placed.y),
                     static_cast<float>(width), static_cast<float>(height)};
  const SDL_FPoint center{centerX, centerY};
  DrawInto(
      copy,
      [&] {
        // A new target texture has undefined contents, and the turned picture leaves the square's
        // corners uncovered, so everything is cleared to transparent first.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_RenderCopyExF(renderer_, scaled, nullptr, &at, degrees, &center,
                          static_cast<SDL_RendererFlip>(flip));
      },
      scaled);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

// The turned copy made from the texels of `scaled` (TurnTexels: what SDL would draw), where its
// texels can be read and SDL would turn them the same way: not mirrored, not a quarter turn, a
// picture of its drawn size. nullptr otherwise.
SDL_Texture* SdlScaledTextures::TurnedHere(SDL_Texture* scaled, int width, int height,
                                           float centerX, float centerY, int degrees, int flip,
                                           const PixelRect& placed) {
  Uint32 format = 0;
  int access = 0;
  int w = 0;
  int h = 0;
  SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
  // Copies from Make meet the format, access and size conditions. A picture that Get returned
  // unscaled may not, and is then turned by the renderer in MakeTurned.
  if (flip != 0 || !TurnsLikeSdl(degrees) ||
      SDL_QueryTexture(scaled, &format, &access, &w, &h) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_TARGET || w != width ||
      h != height || SDL_GetTextureScaleMode(scaled, &scaleMode) != 0)
    return nullptr;
  std::vector<uint32_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height));
  {
    const TargetSwitch into(renderer_, scaled);
    if (!into.ok() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           texels.data(), width * 4) != 0)
      return nullptr;
  }
  std::vector<uint32_t> turned(static_cast<size_t>(placed.width) *
                               static_cast<size_t>(placed.height));
  const TexelTurn turn{static_cast<double>(degrees), centerX, centerY,
                       scaleMode != SDL_ScaleModeNearest};
  // The offsets match those in MakeTurned, so both ways put the picture at the same spot in the
  // square.
  TurnTexels(texels.data(), width, height, turn, -placed.x, -placed.y, turned.data(), placed.width,
             placed.height);
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, placed.width, placed.height);
  if (!copy) return nullptr;
  // The pitch is in bytes, four for each texel. After a failed upload the texture is destroyed
  // here, since nothing else owns it yet, and MakeTurned goes on to its other way.
  if (SDL_UpdateTexture(copy, nullptr, turned.data(), placed.width * 4) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

SDL_Texture* SdlScaledTextures::Make(SDL_Texture* source, const SDL_Rect& region, int width,
                                     int height) {
  SDL_Texture* scaled = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (!scaled) {
    // Logged once for the life of this object, so a renderer that keeps failing does not fill the
    // log.
    if (!failureLogged_)
      debug::LogWarning(std::string("cannot scale a picture: ") + SDL_GetError());
    failureLogged_ = true;
    return nullptr;
  }
  // The region covers the whole copy with blending off, so every texel is overwritten and no clear
  // is needed.
  DrawInto(
      scaled, [&] { SDL_RenderCopy(renderer_, source, &region, nullptr); }, source);
  // SDL creates textures with blending off; without this, transparent texels would overwrite what
  // lies behind the picture.
  SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
  return scaled;
}

// `draw` should draw nothing but `source`, the one texture whose state is neutralised here. That
// state is put back afterwards because other draws use the same texture.
void SdlScaledTextures::DrawInto(SDL_Texture* copy, const std::function<void()>& draw,
                                 SDL_Texture* source) {
  const TargetSwitch into(renderer_, copy);
  // The texels themselves, alpha included: no blending, no tint.
  SDL_BlendMode blend;
  Uint8 r, g, b, a;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  // Blending here would apply alpha twice: colour 200 at alpha 128 would be stored as about 100 on
  // a cleared copy, then drawn as about 50.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  draw();
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
}
