#pragma once
// The window backend's draw target: an SDL renderer, with a texture cache for image files.
// Used only inside the platform layer.

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/sdl_scaled_textures.h"
#include "platform/render/draw_target.h"
#include "platform/render/texture_cache.h"

struct DecodedImage;
struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

class SdlDrawTarget : public DrawTarget {
 public:
  explicit SdlDrawTarget(SDL_Renderer* renderer);
  ~SdlDrawTarget() override;

  int width() const override;
  int height() const override;
  void Clear(Color background) override;
  void SetClip(const PixelRect* area) override;
  void DrawTexture(const Texture& texture, const TextureQuad& quad) override;
  TextureQuad AsDrawn(const TextureQuad& quad) const override;
  // Drawn 1:1, a small picture turned by whole degrees reaches only its turned copy's square.
  std::optional<PixelRect> TurnedBounds(const Texture& texture, const TextureQuad& drawn) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  const Texture& ImageTexture(const std::string& path, int width) override;
  const Texture& ImageTexture(const std::string& path, int width, TextureSlot& slot) override;
  std::unique_ptr<Texture> CreateTexture(const void* rgbaPixels, int width, int height) override;
  void BeginImageBatch() override { batching_ = true; }
  bool EndImageBatch() override;
  // The pictures of an unloaded scene go, and with them their scaled and turned copies.
  void ReleaseImageTextures() override {
    images_.Clear();
    scaled_.Clear();
  }
  // Pictures of at least kReleasedFromBytes undrawn for kUnusedFrames recorded frames go, with
  // their copies, looked for every kReleaseScanEvery frames (an idle screen records 60 a second).
  void ReleaseUnusedImages() override;
  static constexpr int64_t kUnusedFrames = 15;
  static constexpr int64_t kReleaseScanEvery = 8;
  static constexpr size_t kReleasedFromBytes = size_t{64} << 10;
  // Bytes of the picture textures kept.
  size_t imageBytes() const { return images_.bytes(); }
  // Bytes of the scaled and turned copies kept.
  size_t copiedBytes() const { return scaled_.bytesKept(); }
  BackdropState BeginBackdrop() override;
  void EndBackdrop() override;
  void CopyBackdrop(const PixelRect& area) override;
  void ReleaseBackdrop() override;

  // Draws every picture 1:1 from a copy scaled to its whole-pixel size, so that clipped and
  // whole draws set the same pixels (for redrawing damaged rectangles only).
  void DrawPicturesOneToOne(bool value);

  // Reads the pixels drawn so far into a new RGBA surface (nullptr on failure, logged).
  SDL_Surface* ReadPixels() const;

 private:
  // A picture drawn larger than the screen, copied and drawn only where it shows; false when it
  // is drawn the usual way.
  bool DrawnWherePartShows(const Texture& texture, const SDL_Rect& region, const SDL_Rect& whole,
                           Color tint);
  int LargestSide() const;
  // The width a picture drawn `drawnWidth` pixels wide is rasterised at.
  int RasterWidth(int drawnWidth) const;
  // The texture of a picture not in the cache: made now, or a stand-in while batching.
  const Texture& MadeTexture(const std::string& path, int width);
  std::unique_ptr<Texture> LoadImage(const std::string& path, int width);
  std::unique_ptr<Texture> TextureOf(const std::string& path, const DecodedImage& decoded);
  const Texture& StandIn(const std::string& path, int rasterWidth);
  std::unique_ptr<Texture> FromSurface(SDL_Surface* surface);
  // Logs what the writing of raster-cache copies reported: those done, or all of them (waiting).
  void NoteKeptCopies(bool wait);
  // The pixel format of the window's surface when the renderer can draw into textures of it
  // (blending onto the backdrop then sets the very pixels blending onto the window would), or 0.
  uint32_t BackdropFormat() const;

  SDL_Renderer* renderer_;
  // Textures made here check this token before destroying themselves: once the renderer is gone,
  // SDL has already destroyed them.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  TextureCache images_;
  SdlScaledTextures scaled_;
  bool oneToOne_ = false;
  // Pictures noted during an image batch (path, width to rasterise at), and their stand-ins.
  bool batching_ = false;
  std::vector<std::pair<std::string, int>> wanted_;
  std::vector<std::unique_ptr<Texture>> standIns_;
  bool clipped_ = false;
  // The backdrop (see BeginBackdrop), destroyed with SDL_DestroyTexture.
  struct TextureDestroyer {
    void operator()(SDL_Texture* texture) const;
  };
  std::unique_ptr<SDL_Texture, TextureDestroyer> backdrop_;
  bool backdropFailed_ = false;                    // making one failed once (logged): no more tries
  std::vector<std::future<std::string>> keeping_;  // raster-cache copies being written
};
