#include "platform/raster/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/base/drawing_revision.h"
#include "platform/base/log.h"
#include "platform/store/file_bytes.h"
#include "platform/store/paths.h"

namespace {
TextRenderer* g_instance = nullptr;
std::string g_defaultFont = "fonts/latin.ttf";
int g_defaultFontGeneration = 0;  // counts changes of the default font
int g_openFonts = 0;

// The fonts opened at each pixel size and outline thickness asked for. After the default font
// changes, the fonts opened before are closed on the next request.
class FontSet {
 public:
  FontSet() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      debug::LogError(std::string("text rendering unavailable: ") + TTF_GetError());
      return;
    }
    ready_ = true;
  }
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  ~FontSet() {
    CloseAll();
    if (ready_) TTF_Quit();
  }

  TTF_Font* Get(const std::string& font, int pixelSize, int outline) {
    if (!ready_) return nullptr;
    if (generation_ != g_defaultFontGeneration) CloseAll();
    auto [it, added] = fonts_.try_emplace({font, pixelSize, outline}, nullptr);
    if (added) {
      const std::string path = Paths::Asset(font);
      // A FIFO under the font's name would block the game for good, a huge file fill memory.
      if (!MayOpenAsFile(path)) {
        debug::LogError("cannot open font " + path + ": not a regular file of at most " +
                        std::to_string(kLargestWholeFile >> 20) + " MiB");
      } else if (!(it->second = TTF_OpenFont(path.c_str(), pixelSize))) {
        debug::LogError("cannot open font " + path + ": " + TTF_GetError());
      } else {
        ++g_openFonts;
        if (outline > 0) TTF_SetFontOutline(it->second, outline);
      }
    }
    return it->second;
  }

 private:
  void CloseAll() {
    for (auto& [key, font] : fonts_) {
      if (!font) continue;
      TTF_CloseFont(font);
      --g_openFonts;
    }
    fonts_.clear();
    generation_ = g_defaultFontGeneration;
  }

  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  int generation_ = g_defaultFontGeneration;
  bool ready_ = false;
};

std::unique_ptr<Texture> RenderWithFont(FontSet& fonts, DrawTarget& target, const TextKey& key) {
  TTF_Font* font =
      fonts.Get(key.font.empty() ? g_defaultFont : key.font, key.pixelSize, key.outlinePixels);
  if (!font) return nullptr;
  // Wrapping at width 0 breaks lines only at '\n'.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!surface) {
    debug::LogError("cannot render text \"" + key.text + "\": " + TTF_GetError());
    return nullptr;
  }
  // 4-byte pixels in R, G, B, A byte order, rows without padding (a 4-byte pixel row needs none).
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return nullptr;
  std::unique_ptr<Texture> texture = target.CreateTexture(rgba->pixels, rgba->w, rgba->h);
  SDL_FreeSurface(rgba);
  return texture;
}
}  // namespace

size_t TextKeyHash::operator()(const TextKey& key) const {
  size_t h = std::hash<std::string>{}(key.text);
  h ^= std::hash<int>{}(key.pixelSize) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<int>{}(key.outlinePixels) + 0x9e3779b9 + (h << 6) + (h >> 2);
  h ^= std::hash<std::string>{}(key.font) + 0x9e3779b9 + (h << 6) + (h >> 2);
  return h;
}

TextRenderer::TextRenderer(Rasteriser rasteriser, size_t capacityBytes)
    : rasteriser_(std::move(rasteriser)), cache_(capacityBytes) {
  if (!rasteriser_) {
    auto fonts = std::make_shared<FontSet>();
    rasteriser_ = [fonts](DrawTarget& target, const TextKey& key) {
      return RenderWithFont(*fonts, target, key);
    };
  }
  g_instance = this;
}

TextRenderer::~TextRenderer() {
  cache_.Clear();
  if (g_instance == this) g_instance = nullptr;
}

TextRenderer* TextRenderer::instance() {
  return g_instance;
}

const std::string& TextRenderer::DefaultFont() {
  return g_defaultFont;
}

int TextRenderer::openFontCount() {
  return g_openFonts;
}

void TextRenderer::DefaultFont(std::string assetPath) {
  if (assetPath == g_defaultFont) return;
  g_defaultFont = std::move(assetPath);
  ++g_defaultFontGeneration;
  drawing_revision::Bump();
  if (g_instance) g_instance->Clear();
}

const Texture* TextRenderer::Get(DrawTarget& target, const TextKey& key) {
  if (key.text.empty() || key.pixelSize < 1) return nullptr;
  if (std::unique_ptr<Texture>* cached = cache_.Find(key)) return cached->get();
  ++renderCount_;
  // A failed render is cached as empty too, so it is not retried (and logged) every frame.
  std::unique_ptr<Texture> texture = rasteriser_(target, key);
  const size_t bytes =
      texture ? static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()) * 4
              : 0;
  return cache_.Put(key, std::move(texture), std::max<size_t>(bytes, 1)).get();
}
