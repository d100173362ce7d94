#pragma once
// The window backend: an SDL window with a renderer, the event pump (quit, focus, resize, pointer
// and back key) at the start of each drawn frame, and drawing the frame at its end. Used only
// inside the platform layer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/raster/damage_renderer.h"
#include "platform/raster/image_pixels.h"
#include "platform/render/draw_target.h"

class Engine;
class SdlDrawTarget;
class SdlInputFeed;
class X11EventWatch;
class X11ShmPresenter;
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

class SdlWindowSystem : public EngineSystem {
 public:
  // Opens the window; on failure logs why, asks the engine to quit and returns nullptr.
  static std::unique_ptr<SdlWindowSystem> Open(Engine& engine);
  ~SdlWindowSystem() override;

  void BeginDrawnFrame() override;
  void Draw() override;

  // Draws the current frame again and writes it as a PNG. Returns false (logged) on failure.
  bool SaveFrame(const std::string& path);
  // The pixels the window shows now, as drawn frame by frame (nothing drawn again).
  std::optional<RgbaImage> ShownPixels() const;
  // Whether frames go through SDL's software renderer, redrawing only what changed.
  bool software() const { return software_; }
  // Frames drawn and skipped as unchanged; the next frame can be made to draw whole.
  DamageRenderer& damage() { return *damage_; }

 private:
  SdlWindowSystem(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, bool software);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void UpdateScreenSize();
  // Sends the redrawn rectangles of the software renderer's window surface to the screen.
  void PresentRects(const std::vector<PixelRect>& drawn);

  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool software_;
  std::unique_ptr<SdlDrawTarget> target_;
  std::unique_ptr<DamageRenderer> damage_;
  std::unique_ptr<SdlInputFeed> input_;
  std::unique_ptr<DrawTarget::Scope> currentTarget_;
  // The software renderer's present without a round trip, where the window is on X11.
  std::unique_ptr<X11ShmPresenter> presenter_;
  // Whether the event pump has news, where the window is on X11.
  std::unique_ptr<X11EventWatch> events_;
};
