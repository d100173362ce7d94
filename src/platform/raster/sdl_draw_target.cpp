#include "platform/raster/sdl_draw_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "platform/base/drawing_revision.h"
#include "platform/base/log.h"
#include "platform/raster/memory_images.h"
#include "platform/raster/raster_cache.h"
#include "platform/raster/sdl_image_decoder.h"
#include "platform/render/image_header.h"
#include "platform/store/file_bytes.h"

namespace {
constexpr int kPlaceholderTexels = 16;
constexpr int kPlaceholderCheck = 4;
// No screen is smaller than this on a side: pictures this small are never larger than it.
constexpr int kSmallestScreenSide = 128;
// Pictures whose whole copy would hold more than this many screens of pixels are copied only
// where they show.
constexpr size_t kPartFromScreens = 1;
// A picture drawn this many times as wide as the window or more is rasterised as wide as the
// window: it shows a part at most that wide, its texels magnified, for the few frames it is drawn
// so large (a star popping in from twenty times its size), which is not worth a texture of the
// screen's larger side.
constexpr float kMagnifiedFrom = 1.25f;

// A texture of the SDL renderer that made it.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<int> rendererAlive,
             bool opaque = false)
      : Texture(width, height),
        texture_(texture),
        rendererAlive_(std::move(rendererAlive)),
        opaque_(opaque) {}
  ~SdlTexture() override {
    if (!rendererAlive_.expired()) SDL_DestroyTexture(texture_);
  }
  SDL_Texture* native() const { return texture_; }
  // Every texel fully covers what is under it (a background): drawn untranslucent, it is
  // copied rather than blended.
  bool opaque() const { return opaque_; }

 private:
  SDL_Texture* texture_;
  std::weak_ptr<int> rendererAlive_;
  bool opaque_;
};

// Pictures this large are checked for opacity when made; the check costs less than the
// blending it spares on every redraw.
constexpr int kOpacityCheckedTexels = 256 * 256;

// Whether every pixel of a 32-bit surface is fully opaque (false for other formats).
bool IsOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->BytesPerPixel != 4 || format->Amask == 0) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & format->Amask) != format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Magenta and black checks: a missing picture is obvious on screen.
SDL_Surface* PlaceholderSurface() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderTexels, kPlaceholderTexels,
                                                        32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
  const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
  for (int y = 0; y < kPlaceholderTexels; y += kPlaceholderCheck) {
    for (int x = (y / kPlaceholderCheck % 2) * kPlaceholderCheck; x < kPlaceholderTexels;
         x += 2 * kPlaceholderCheck) {
      const SDL_Rect check{x, y, kPlaceholderCheck, kPlaceholderCheck};
      SDL_FillRect(surface, &check, magenta);
    }
  }
  return surface;
}

void Tint(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
}

SDL_Rect RoundedRect(const TexelRect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
          std::max(1, static_cast<int>(std::lround(r.width))),
          std::max(1, static_cast<int>(std::lround(r.height)))};
}
}  // namespace

SdlDrawTarget::SdlDrawTarget(SDL_Renderer* renderer)
    : renderer_(renderer),
      images_([this](const std::string& path, int width) { return LoadImage(path, width); }),
      scaled_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlDrawTarget::~SdlDrawTarget() {
  NoteKeptCopies(true);
}

void SdlDrawTarget::DrawPicturesOneToOne(bool value) {
  oneToOne_ = value;
  drawing_revision::Bump();
  if (!value) scaled_.Clear();
}

int SdlDrawTarget::width() const {
  int w = 0;
  SDL_GetRendererOutputSize(renderer_, &w, nullptr);
  return w;
}

int SdlDrawTarget::LargestSide() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return std::max(w, h);
}

int SdlDrawTarget::height() const {
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &h);
  return h;
}

void SdlDrawTarget::Clear(Color background) {
  SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                         ToByte(background.b), ToByte(background.a));
  if (!clipped_) {
    SDL_RenderClear(renderer_);
    return;
  }
  // SDL's clear ignores the clip rectangle; an unblended fill of it sets the same pixels.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawTarget::SetClip(const PixelRect* area) {
  clipped_ = area != nullptr;
  if (!area) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{area->x, area->y, area->width, area->height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

namespace {
// Where a picture drawn 1:1 goes: its rectangle rounded to whole pixels, at least one wide.
SDL_Rect WholePixels(const SDL_FRect& rect) {
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          std::max(1, static_cast<int>(std::lround(rect.w))),
          std::max(1, static_cast<int>(std::lround(rect.h)))};
}

// A large picture is rasterised at its drawn width, but its height (or a region cut from it) can
// come out a pixel larger than drawn: it is drawn 1:1 without that last row or column, not from a
// copy as large as the screen, scaled by a thousandth.
SDL_Rect CroppedToDrawnSize(const SDL_Rect& source, const SDL_Rect& whole) {
  const int extraW = source.w - whole.w;
  const int extraH = source.h - whole.h;
  if (whole.w < TextureCache::kExactFrom || extraW < 0 || extraW > 1 || extraH < 0 || extraH > 1)
    return source;
  return {source.x, source.y, whole.w, whole.h};
}
}  // namespace

TextureQuad SdlDrawTarget::AsDrawn(const TextureQuad& quad) const {
  if (!oneToOne_) return quad;
  const SDL_Rect whole =
      WholePixels({quad.position.x - quad.pivot.x * quad.size.x,
                   quad.position.y - quad.pivot.y * quad.size.y, quad.size.x, quad.size.y});
  TextureQuad drawn = quad;
  drawn.size = {static_cast<float>(whole.w), static_cast<float>(whole.h)};
  drawn.position = {static_cast<float>(whole.x) + quad.pivot.x * drawn.size.x,
                    static_cast<float>(whole.y) + quad.pivot.y * drawn.size.y};
  return drawn;
}

namespace {
// The SDL_RendererFlip of a quad.
int FlipOf(const TextureQuad& quad) {
  return (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
}

// Where a quad is drawn on the target, before any rounding.
SDL_FRect DestinationOf(const TextureQuad& quad) {
  return {quad.position.x - quad.pivot.x * quad.size.x,
          quad.position.y - quad.pivot.y * quad.size.y, quad.size.x, quad.size.y};
}

// The texels a quad draws: its source region, or the whole texture when it names none.
SDL_Rect SourceOf(const Texture& texture, const TextureQuad& quad) {
  const bool wholeTexture = quad.source.width <= 0 || quad.source.height <= 0;
  return wholeTexture ? SDL_Rect{0, 0, texture.width(), texture.height()}
                      : RoundedRect(quad.source);
}

// Where and from which texels a picture is drawn 1:1, and the centre of its turn in that place.
struct OneToOne {
  SDL_Rect whole;
  SDL_Rect region;
  float centerX;
  float centerY;
};

OneToOne OneToOneOf(const Texture& texture, const TextureQuad& quad) {
  OneToOne drawn;
  drawn.whole = WholePixels(DestinationOf(quad));
  drawn.region = CroppedToDrawnSize(SourceOf(texture, quad), drawn.whole);
  drawn.centerX = quad.pivot.x * static_cast<float>(drawn.whole.w);
  drawn.centerY = quad.pivot.y * static_cast<float>(drawn.whole.h);
  return drawn;
}
}  // namespace

std::optional<PixelRect> SdlDrawTarget::TurnedBounds(const Texture& texture,
                                                     const TextureQuad& drawn) {
  const auto* own = dynamic_cast<const SdlTexture*>(&texture);
  if (!oneToOne_ || drawn.rotation == 0 || !own) return std::nullopt;
  const OneToOne at = OneToOneOf(texture, drawn);
  SDL_Texture* scaled =
      scaled_.Get(own->native(), texture.serial(), at.region, at.whole.w, at.whole.h);
  const std::optional<PixelRect> placed =
      scaled_.TurnedPlace(scaled, texture.serial(), at.region, at.whole.w, at.whole.h, at.centerX,
                          at.centerY, -drawn.rotation, FlipOf(drawn));
  if (!placed) return std::nullopt;
  return PixelRect{at.whole.x + placed->x, at.whole.y + placed->y, placed->width, placed->height};
}

void SdlDrawTarget::DrawTexture(const Texture& texture, const TextureQuad& quad) {
  const auto* own = dynamic_cast<const SdlTexture*>(&texture);
  if (!own) return;  // a stand-in, or a texture of another target
  SDL_Texture* native = own->native();
  SDL_FRect dst = DestinationOf(quad);
  SDL_Rect source = SourceOf(texture, quad);
  const int flip = FlipOf(quad);
  if (oneToOne_) {
    const OneToOne drawn = OneToOneOf(texture, quad);
    const SDL_Rect& whole = drawn.whole;
    source = drawn.region;
    if (quad.rotation == 0 && flip == 0 &&
        DrawnWherePartShows(*own, drawn.region, whole, quad.tint)) {
      return;
    }
    native = scaled_.Get(native, texture.serial(), drawn.region, whole.w, whole.h);
    if (native != own->native()) source = {0, 0, whole.w, whole.h};
    dst = {static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w),
           static_cast<float>(whole.h)};
    PixelRect placed;
    SDL_Texture* turned =
        quad.rotation == 0
            ? nullptr
            : scaled_.GetTurned(native, texture.serial(), drawn.region, whole.w, whole.h,
                                drawn.centerX, drawn.centerY, -quad.rotation, flip, placed);
    if (turned) {
      Tint(turned, quad.tint);
      const SDL_Rect at{whole.x + placed.x, whole.y + placed.y, placed.width, placed.height};
      SDL_RenderCopy(renderer_, turned, nullptr, &at);
      return;
    }
  }
  Tint(native, quad.tint);
  const bool copied = own->opaque() && quad.tint.a >= 1 && quad.rotation == 0;
  SDL_SetTextureBlendMode(native, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_FPoint center{quad.pivot.x * dst.w, quad.pivot.y * dst.h};
  // SDL turns clockwise on the screen; our angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, native, &source, &dst, -quad.rotation, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

bool SdlDrawTarget::DrawnWherePartShows(const Texture& texture, const SDL_Rect& region,
                                        const SDL_Rect& whole, Color tint) {
  const auto& own = static_cast<const SdlTexture&>(texture);
  // Drawn at its own size, a picture needs no copy at all.
  if (region.w == whole.w && region.h == whole.h) return false;
  const size_t bytes = TexelBytes(whole.w, whole.h);
  // Most pictures are far smaller than a screen: they need not ask its size.
  if (bytes <= TexelBytes(kSmallestScreenSide, kSmallestScreenSide)) return false;
  const int screenW = width();
  const int screenH = height();
  // A background a little larger than the screen keeps its one whole copy.
  if (bytes <= kPartFromScreens * TexelBytes(screenW, screenH)) return false;
  const PixelRect shown =
      PixelRect{0, 0, screenW, screenH}.ClippedTo({whole.x, whole.y, whole.w, whole.h});
  if (shown.empty()) return true;  // none of it shows
  PixelRect placed;
  SDL_Texture* part =
      scaled_.GetPart(own.native(), texture.serial(), region, whole.w, whole.h,
                      {shown.x - whole.x, shown.y - whole.y, shown.width, shown.height}, placed);
  if (!part) return false;
  Tint(part, tint);
  const bool copied = own.opaque() && tint.a >= 1;
  SDL_SetTextureBlendMode(part, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect at{whole.x + placed.x, whole.y + placed.y, placed.width, placed.height};
  SDL_RenderCopy(renderer_, part, nullptr, &at);
  return true;
}

void SdlDrawTarget::FillRect(const ScreenRect& rect, Color color) {
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                         ToByte(color.a));
  const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
}

const Texture& SdlDrawTarget::ImageTexture(const std::string& path, int drawnWidth) {
  const int width = RasterWidth(drawnWidth);
  if (const Texture* cached = images_.Cached(path, width)) return *cached;
  return MadeTexture(path, width);
}

const Texture& SdlDrawTarget::ImageTexture(const std::string& path, int drawnWidth,
                                           TextureSlot& slot) {
  const int width = RasterWidth(drawnWidth);
  if (const Texture* cached = images_.Cached(path, width, slot)) return *cached;
  return MadeTexture(path, width);
}

int SdlDrawTarget::RasterWidth(int drawnWidth) const {
  // A picture drawn wider than the screen shows only a part as wide as the screen: more texels
  // would cost memory and rasterising and show little more.
  int width = drawnWidth > kSmallestScreenSide ? std::min(drawnWidth, LargestSide()) : drawnWidth;
  if (drawnWidth > kSmallestScreenSide &&
      static_cast<float>(drawnWidth) >= kMagnifiedFrom * static_cast<float>(this->width()))
    width = std::min(width, this->width());
  return width;
}

const Texture& SdlDrawTarget::MadeTexture(const std::string& path, int width) {
  // Pictures already in memory are quick to make; files wait for the batch.
  if (batching_ && !memory_images::Find(path))
    return StandIn(path, *images_.MissingWidth(path, width));
  return images_.Get(path, width);
}

const Texture& SdlDrawTarget::StandIn(const std::string& path, int rasterWidth) {
  const std::pair<std::string, int> picture{path, rasterWidth};
  if (std::find(wanted_.begin(), wanted_.end(), picture) == wanted_.end())
    wanted_.push_back(picture);
  const Vec2 size = image_header::ReadSize(path).value_or(Vec2{1, 1});
  const float width = rasterWidth > 0 ? static_cast<float>(rasterWidth) : size.x;
  const float height = size.x > 0 ? width * size.y / size.x : width;
  standIns_.push_back(
      std::make_unique<Texture>(std::max(1, static_cast<int>(std::lround(width))),
                                std::max(1, static_cast<int>(std::lround(height)))));
  return *standIns_.back();
}

namespace {
// The browser build has no threads: there the pictures are decoded one after another.
#ifdef __EMSCRIPTEN__
constexpr std::launch kDecodeLaunch = std::launch::deferred;
#else
constexpr std::launch kDecodeLaunch = std::launch::async;
#endif
constexpr size_t kDecodeWorkers = 4;
}  // namespace

bool SdlDrawTarget::EndImageBatch() {
  batching_ = false;
  standIns_.clear();
  if (wanted_.empty()) return false;
  // Decoding and rasterising run on worker threads, which read nothing the loop may change (the
  // cache folder is read here); textures are made here, on the renderer's.
  // At most kDecodeWorkers pictures are decoded or wait for the loop at a time, the next starting
  // as one is made into a texture: few decoded texels wait at once, and few threads run (each
  // with memory of its own in the allocator).
  const std::string cacheFolder = raster_cache::Folder();
  std::vector<std::future<DecodedImage>> decoded(wanted_.size());
  const auto start = [&](size_t i) {
    if (i < wanted_.size())
      decoded[i] =
          std::async(kDecodeLaunch, DecodeImage, wanted_[i].first, wanted_[i].second, cacheFolder);
  };
  for (size_t i = 0; i < kDecodeWorkers; ++i) start(i);
  NoteKeptCopies(false);
  const size_t screenBytes = TexelBytes(width(), height());
  for (size_t i = 0; i < wanted_.size(); ++i) {
    const auto& [path, width] = wanted_[i];
    DecodedImage picture = decoded[i].get();
    start(i + kDecodeWorkers);
    images_.Put(path, width, TextureOf(path, picture));
    if (!picture.keep) continue;
    // The copies for the raster cache are written while the frame is presented; one larger than
    // the screen at once, so its texels are not held twice while the frame is drawn.
    if (picture.surface && TexelBytes(picture.surface->w, picture.surface->h) > screenBytes) {
      const std::string failure = picture.keep();
      if (!failure.empty()) debug::LogWarning(failure);
    } else {
      keeping_.push_back(std::async(kDecodeLaunch, std::move(picture.keep)));
    }
  }
  wanted_.clear();
  drawing_revision::Bump();
  return true;
}

void SdlDrawTarget::ReleaseUnusedImages() {
  images_.BeginFrame();
  if (images_.frame() % kReleaseScanEvery != 0) return;
  images_.ReleaseUnused(kUnusedFrames, kReleasedFromBytes,
                        [this](const Texture& texture) { scaled_.Forget(texture.serial()); });
}

void SdlDrawTarget::NoteKeptCopies(bool wait) {
  std::erase_if(keeping_, [wait](std::future<std::string>& written) {
    if (!wait && written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return false;
    const std::string failure = written.get();
    if (!failure.empty()) debug::LogWarning(failure);
    return true;
  });
}

std::unique_ptr<Texture> SdlDrawTarget::CreateTexture(const void* rgbaPixels, int width,
                                                      int height) {
  // SDL only reads the pixels while making the texture.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<void*>(rgbaPixels), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    debug::LogError(std::string("cannot wrap pixels in a surface: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Texture> texture = FromSurface(surface);
  SDL_FreeSurface(surface);
  return texture;
}

std::unique_ptr<Texture> SdlDrawTarget::FromSurface(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    debug::LogError(std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const bool opaque = surface->w * surface->h >= kOpacityCheckedTexels && IsOpaque(surface);
  return std::make_unique<SdlTexture>(texture, surface->w, surface->h, alive_, opaque);
}

std::unique_ptr<Texture> SdlDrawTarget::LoadImage(const std::string& path, int width) {
  if (const RgbaImage* picture = memory_images::Find(path)) {
    std::unique_ptr<Texture> texture =
        CreateTexture(picture->pixels.data(), picture->width, picture->height);
    if (texture) return texture;
  }
  return TextureOf(path, DecodeAndKeepImage(path, width));
}

std::unique_ptr<Texture> SdlDrawTarget::TextureOf(const std::string& path,
                                                  const DecodedImage& decoded) {
  if (!decoded.note.empty()) debug::LogWarning(decoded.note);
  SDL_Surface* surface = decoded.surface.get();
  SDL_Surface* placeholder = nullptr;
  if (!surface) {
    debug::LogWarning("cannot load image " + path + ": " + IMG_GetError());
    surface = placeholder = PlaceholderSurface();
  }
  std::unique_ptr<Texture> texture = surface ? FromSurface(surface) : nullptr;
  SDL_FreeSurface(placeholder);
  // The cache needs a texture even when SDL can make none; a 1x1 stand-in draws nothing.
  return texture ? std::move(texture) : std::make_unique<Texture>(1, 1);
}

uint32_t SdlDrawTarget::BackdropFormat() const {
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  SDL_RendererInfo info;
  if (!surface || SDL_GetRendererInfo(renderer_, &info) != 0 ||
      !(info.flags & SDL_RENDERER_TARGETTEXTURE))
    return 0;
  const Uint32 format = surface->format->format;
  const Uint32* formats = info.texture_formats;
  return std::find(formats, formats + info.num_texture_formats, format) !=
                 formats + info.num_texture_formats
             ? format
             : 0;
}

DrawTarget::BackdropState SdlDrawTarget::BeginBackdrop() {
  const int w = width();
  const int h = height();
  auto state = BackdropState::kKept;
  int backdropW = 0;
  int backdropH = 0;
  if (backdrop_) SDL_QueryTexture(backdrop_.get(), nullptr, nullptr, &backdropW, &backdropH);
  if (!backdrop_ || backdropW != w || backdropH != h) {
    if (backdropFailed_ || w <= 0 || h <= 0) return BackdropState::kUnavailable;
    backdrop_.reset();  // the old one's pixels go before the new one's are made
    const uint32_t format = BackdropFormat();
    if (format)
      backdrop_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!backdrop_) {
      backdropFailed_ = true;
      debug::Log(std::string("no backdrop: every layer is drawn in each redraw (") +
                 (format ? SDL_GetError() : "no texture of the window's pixel format") + ")");
      return BackdropState::kUnavailable;
    }
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
    state = BackdropState::kNew;
  }
  if (SDL_SetRenderTarget(renderer_, backdrop_.get()) != 0) {
    debug::Log(std::string("no backdrop: cannot draw onto it (") + SDL_GetError() + ")");
    backdropFailed_ = true;
    backdrop_.reset();
    return BackdropState::kUnavailable;
  }
  SetClip(nullptr);
  return state;
}

void SdlDrawTarget::EndBackdrop() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SetClip(nullptr);
}

void SdlDrawTarget::CopyBackdrop(const PixelRect& area) {
  if (!backdrop_) return;
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_RenderCopy(renderer_, backdrop_.get(), &rect, &rect);
}

void SdlDrawTarget::ReleaseBackdrop() {
  backdrop_.reset();
}

void SdlDrawTarget::TextureDestroyer::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

SDL_Surface* SdlDrawTarget::ReadPixels() const {
  const int w = width();
  const int h = height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                           surface->pitch) != 0) {
    debug::LogError(std::string("cannot read the frame back: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}
