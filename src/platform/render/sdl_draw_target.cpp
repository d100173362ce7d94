/*
 * Draws textured quads and filled rectangles through an SDL renderer, and makes the textures it
 * draws. Image paths go through a cache whose loader calls back into LoadImage, which tries a
 * picture held in memory, then the decoded file, then a placeholder. All of these become SDL
 * surfaces that FromSurface turns into textures. Each texture carries a weak reference to alive_,
 * which decides whether its SDL handle may still be destroyed.
 */
#include "platform/render/sdl_draw_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/render/image_header.h"
#include "platform/render/memory_images.h"
#include "platform/store/file_bytes.h"

namespace {
constexpr int kPlaceholderTexels = 16;
constexpr int kPlaceholderCheck = 4;

// A texture of the SDL renderer that made it.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<int> rendererAlive)
      : Texture(width, height), texture_(texture), rendererAlive_(std::move(rendererAlive)) {}
  // SDL frees a renderer's textures together with the renderer, so the handle is destroyed here
  // only while the token still lives; after that the pointer may dangle.
  ~SdlTexture() override {
    if (!rendererAlive_.expired()) SDL_DestroyTexture(texture_);
  }
  SDL_Texture* native() const { return texture_; }

 private:
  SDL_Texture* texture_;
  std::weak_ptr<int> rendererAlive_;
};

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
    // Every other row of checks starts one check to the right: rows y = 0 and 8 start at x = 0,
    // rows y = 4 and 12 at x = 4.
    for (int x = (y / kPlaceholderCheck % 2) * kPlaceholderCheck; x < kPlaceholderTexels;
         x += 2 * kPlaceholderCheck) {
      const SDL_Rect check{x, y, kPlaceholderCheck, kPlaceholderCheck};
      SDL_FillRect(surface, &check, magenta);
    }
  }
  return surface;
}

// An SVG is rasterised at `width`, and the height of 0 lets SDL_image keep its proportions; other
// formats load at their own size. The caller owns the surface; a failure gives nullptr.
SDL_Surface* DecodeImage(const std::string& path, int width) {
  // A folder or FIFO under an image's name crashes or blocks the decoders: the placeholder shows.
  if (!MayOpenAsFile(path)) return nullptr;
  if (!image_header::IsSvgPath(path)) return IMG_Load(path.c_str());
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, 0);
  // The sized SVG loader leaves the stream open, so it is closed here whether or not decoding
  // worked.
  SDL_RWclose(file);
  return surface;
}

// SDL takes source rectangles in whole texels. The minimum of 1 keeps a sliver such as 0.3 texels
// wide from rounding to an empty rectangle.
SDL_Rect RoundedRect(const TexelRect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
          std::max(1, static_cast<int>(std::lround(r.width))),
          std::max(1, static_cast<int>(std::lround(r.height)))};
}
}  // namespace

// The loader keeps `this`, so the target must stay at the address where it was built.
SdlDrawTarget::SdlDrawTarget(SDL_Renderer* renderer)
    : renderer_(renderer),
      images_([this](const std::string& path, int width) { return LoadImage(path, width); }) {
  // Makes FillRect honour a colour's alpha; textures get their own blend mode in FromSurface.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlDrawTarget::~SdlDrawTarget() = default;

int SdlDrawTarget::width() const {
  int w = 0;
  SDL_GetRendererOutputSize(renderer_, &w, nullptr);
  return w;
}

int SdlDrawTarget::height() const {
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &h);
  return h;
}

void SdlDrawTarget::Clear(Color background) {
  SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                         ToByte(background.b), ToByte(background.a));
  SDL_RenderClear(renderer_);
}

void SdlDrawTarget::DrawTexture(const Texture& texture, const TextureQuad& quad) {
  const auto* own = dynamic_cast<const SdlTexture*>(&texture);
  if (!own) return;  // a stand-in, or a texture of another target
  SDL_Texture* native = own->native();
  // Colour and alpha settings stay on the SDL texture, which many quads may share, so every draw
  // sets both again.
  SDL_SetTextureColorMod(native, ToByte(quad.tint.r), ToByte(quad.tint.g), ToByte(quad.tint.b));
  SDL_SetTextureAlphaMod(native, ToByte(quad.tint.a));
  // `position` is where the pivot lands: a 100x50 quad with pivot (0.5, 0.5) at (200, 100) has its
  // corner at (150, 75). The rotation centre is the same offset measured from that corner.
  const SDL_FRect dst{quad.position.x - quad.pivot.x * quad.size.x,
                      quad.position.y - quad.pivot.y * quad.size.y, quad.size.x, quad.size.y};
  const SDL_FPoint center{quad.pivot.x * quad.size.x, quad.pivot.y * quad.size.y};
  // Tested on the unrounded source, because RoundedRect turns an empty size into 1 and would hide
  // the whole-texture case.
  const bool wholeTexture = quad.source.width <= 0 || quad.source.height <= 0;
  const SDL_Rect source = RoundedRect(quad.source);
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on the screen; our angles turn counter-clockwise.
  SDL_RenderCopyExF(renderer_, native, wholeTexture ? nullptr : &source, &dst, -quad.rotation,
                    &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawTarget::FillRect(const ScreenRect& rect, Color color) {
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                         ToByte(color.a));
  const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
}

const Texture& SdlDrawTarget::ImageTexture(const std::string& path, int width) {
  return images_.Get(path, width);
}

// Rows must be packed without gaps, four bytes a texel in R, G, B, A order, as the pitch is width
// * 4.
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
  // Frees only the wrapper; the pixels still belong to the caller.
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
  return std::make_unique<SdlTexture>(texture, surface->w, surface->h, alive_);
}

std::unique_ptr<Texture> SdlDrawTarget::LoadImage(const std::string& path, int width) {
  if (const RgbaImage* picture = memory_images::Find(path)) {
    std::unique_ptr<Texture> texture =
        CreateTexture(picture->pixels.data(), picture->width, picture->height);
    // When no texture can be made from the picture in memory, loading goes on to the file at the
    // same path.
    if (texture) return texture;
  }
  SDL_Surface* surface = DecodeImage(path, width);
  if (!surface) {
    debug::LogWarning("cannot load image " + path + ": " + IMG_GetError());
    surface = PlaceholderSurface();
  }
  std::unique_ptr<Texture> texture = surface ? FromSurface(surface) : nullptr;
  // SDL_FreeSurface accepts nullptr, so this also holds when even the placeholder failed.
  SDL_FreeSurface(surface);
  // The cache needs a texture even when SDL can make none; a 1x1 stand-in draws nothing.
  return texture ? std::move(texture) : std::make_unique<Texture>(1, 1);
}

// The caller must free the returned surface. Call this after drawing and before presenting, since
// SDL does not promise the back buffer's content after a present.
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
