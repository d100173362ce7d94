#pragma once
// The low-level drawing interface: textured quads and filled rectangles in screen pixels (origin
// top-left, y down). The window backend provides one; the frame's sprites and then the interface
// are drawn through it. During the interface pass (OnInterfaceDraw) DrawTarget::current() is the
// target being drawn; it is also set while a window is open, so widgets can make textures ahead
// of drawing. In headless runs there is no target and current() is nullptr.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/math.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

// A rectangle in screen pixels.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// How one textured quad is drawn.
struct TextureQuad {
  // Screen position of the pivot.
  Vec2 position;
  // Drawn size in pixels (before rotation).
  Vec2 size;
  // The point of the quad placed at `position` and rotated about: (0, 0) top-left, (1, 1)
  // bottom-right.
  Vec2 pivot{0.5f, 0.5f};
  // Degrees counter-clockwise as seen on the screen.
  float rotation = 0;
  // The texels shown; an empty rectangle shows the whole texture.
  TexelRect source;
  // Multiplies the texture's colour and alpha.
  Color tint;
  // Mirror the texels inside the quad; the quad itself (and its pivot) stays where it is.
  bool flipX = false;
  bool flipY = false;
};

class DrawTarget {
 public:
  DrawTarget() = default;
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;
  virtual ~DrawTarget() = default;

  // The target of the open window or of the pass being drawn, or nullptr.
  static DrawTarget* current();
  // Makes `target` current until the scope ends (restoring the previous one).
  class Scope {
   public:
    explicit Scope(DrawTarget* target);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    DrawTarget* previous_;
  };

  // Size of the surface in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Starts a frame: fills the surface (inside the clip rectangle, when one is set) with
  // `background`.
  virtual void Clear(Color background) = 0;
  // Limits the calls that follow to `area` (nullptr: the whole surface again).
  virtual void SetClip(const PixelRect* /*area*/) {}
  // Draws a texture (alpha-blended).
  virtual void DrawTexture(const Texture& texture, const TextureQuad& quad) = 0;
  // The quad as this target places it: a target that draws pictures on whole pixels gives the
  // snapped quad, so two quads a fraction of a pixel apart compare as the same drawing.
  virtual TextureQuad AsDrawn(const TextureQuad& quad) const { return quad; }
  // The pixels a turned picture drawn as `drawn` (a quad AsDrawn gave) can touch, where the
  // target knows them more closely than its turned quad's box (a round picture turned from a kept
  // copy reaches no corner of it); nothing where it does not.
  virtual std::optional<PixelRect> TurnedBounds(const Texture& /*texture*/,
                                                const TextureQuad& /*drawn*/) {
    return std::nullopt;
  }
  // Fills an axis-aligned rectangle (alpha-blended).
  virtual void FillRect(const ScreenRect& rect, Color color) = 0;

  // A target that records calls instead of drawing them (a display list) tells which layout its
  // calls follow (0: it records nothing) and how many it holds, so that the frame renderer can
  // note which calls each sprite made and a later frame can replace just those.
  virtual uint64_t recordingLayout() const { return 0; }
  virtual size_t recordedCallCount() const { return 0; }

  // The texture of an image file (a full path) for drawing the whole image at about `width`
  // pixels wide (height in proportion), from the target's texture cache. Never fails: an
  // unreadable file gives a placeholder texture.
  virtual const Texture& ImageTexture(const std::string& path, int width) = 0;
  // The same, noting in `slot` what was found so that a drawer asking again finds it at once
  // (a sprite renderer keeps one). Targets without a cache of their own ignore the note.
  virtual const Texture& ImageTexture(const std::string& path, int width, TextureSlot& /*slot*/) {
    return ImageTexture(path, width);
  }
  // Makes a texture from `width` x `height` pixels of 4 bytes each in R, G, B, A order, rows top
  // to bottom without padding (as SDL_ttf text is drawn to, after conversion). Returns nullptr if
  // the backend cannot make it (logged).
  virtual std::unique_ptr<Texture> CreateTexture(const void* rgbaPixels, int width, int height) = 0;
  // Between these two calls pictures missing from the cache are not made one by one:
  // ImageTexture gives a stand-in of the right size and notes the picture, and EndImageBatch
  // makes every noted picture at once (in parallel where it can). It returns whether it made
  // any; if so, whatever was drawn with stand-ins must be drawn again. Targets that make
  // pictures cheaply need not batch.
  virtual void BeginImageBatch() {}
  virtual bool EndImageBatch() { return false; }
  // Drops cached image textures that are no longer needed (called when a scene is unloaded).
  virtual void ReleaseImageTextures() {}
  // Starts recording a frame: large pictures no frame has drawn for a while are dropped (a closed
  // popup's panel), to be made again if drawn again. Called before a frame is recorded, when no
  // recorded call holds a texture of the target.
  virtual void ReleaseUnusedImages() {}

  // The backdrop: one off-screen surface of the target's size that keeps its pixels, for the
  // layers that stay still under moving pictures. They are drawn onto it once, and a redrawn
  // rectangle starts with one opaque copy from it instead of drawing them again. Only targets
  // that keep their pixels between frames have one; the others draw every layer every time.
  enum class BackdropState : uint8_t {
    kUnavailable,  // this target has no backdrop: calls still go to the surface
    kKept,         // the backdrop holds what was drawn onto it before
    kNew,          // a new backdrop (the first, or one of a new size): its pixels are undefined
  };
  // Sends the calls that follow to the backdrop, unclipped, until EndBackdrop.
  virtual BackdropState BeginBackdrop() { return BackdropState::kUnavailable; }
  // Sends the calls that follow to the surface again, unclipped.
  virtual void EndBackdrop() {}
  // Replaces the surface's pixels inside `area` (and the clip rectangle) with the backdrop's.
  virtual void CopyBackdrop(const PixelRect& /*area*/) {}
  // Frees the backdrop's pixels (a later BeginBackdrop makes a new one).
  virtual void ReleaseBackdrop() {}
};
