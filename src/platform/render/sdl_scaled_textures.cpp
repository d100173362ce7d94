/*
 * Finds a scaled copy by source serial, region and target size, and on a miss draws one into a
 * render-target texture. Requests that need no scaling get the source back and never reach the
 * cache. Make borrows the renderer's target and clip and the source's drawing settings, and puts
 * them all back before it returns.
 */
#include "platform/render/sdl_scaled_textures.h"

#include <SDL.h>

#include <string>

#include "platform/base/log.h"

size_t SdlScaledTextures::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<uint64_t>{}(key.serial);
  for (const int part : {key.x, key.y, key.w, key.h, key.width, key.height}) {
    hash ^= std::hash<int>{}(part) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
  }
  return hash;
}

SdlScaledTextures::Owned& SdlScaledTextures::Owned::operator=(Owned&& other) noexcept {
  if (this != &other) {
    // The texture being replaced has no other owner, so it is destroyed before the new one is
    // taken over; the self-check keeps that from destroying the texture being moved.
    if (texture) SDL_DestroyTexture(texture);
    texture = other.texture;
    other.texture = nullptr;
  }
  return *this;
}

SdlScaledTextures::Owned::~Owned() {
  if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlScaledTextures::Get(SDL_Texture* source, uint64_t serial, const SDL_Rect& region,
                                    int width, int height) {
  if (region.w == width && region.h == height) return source;
  // The serial stands for the source because SDL may reuse a freed texture's address for a new
  // picture.
  const Key key{serial, region.x, region.y, region.w, region.h, width, height};
  if (Owned* found = cache_.Find(key)) return found->texture ? found->texture : source;
  SDL_Texture* scaled = Make(source, region, width, height);
  // A failed copy is stored as well, as a null texture, so that later requests use the source
  // without trying again while the entry is kept.
  cache_.Put(key, Owned(scaled));
  return scaled ? scaled : source;
}

SDL_Texture* SdlScaledTextures::Make(SDL_Texture* source, const SDL_Rect& region, int width,
                                     int height) {
  SDL_Texture* scaled = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (!scaled) {
    if (!failureLogged_) debug::LogWarning(std::string("cannot scale a picture: ") + SDL_GetError());
    failureLogged_ = true;
    return nullptr;
  }
  // Target and clip are read before the switch, because changing the render target also affects
  // the renderer's clip.
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
  SDL_Rect previousClip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &previousClip);
  SDL_SetRenderTarget(renderer_, scaled);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The texels themselves, alpha included: no blending, no tint.
  SDL_BlendMode blend;
  Uint8 r, g, b, a;
  SDL_GetTextureBlendMode(source, &blend);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_RenderCopy(renderer_, source, &region, nullptr);
  // Ordinary draws use the same source texture, so its settings must not stay changed.
  SDL_SetTextureBlendMode(source, blend);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  SDL_SetRenderTarget(renderer_, previousTarget);
  SDL_RenderSetClipRect(renderer_, clipped ? &previousClip : nullptr);
  SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
  return scaled;
}
