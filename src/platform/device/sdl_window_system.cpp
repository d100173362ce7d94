#include "platform/device/sdl_window_system.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/log.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/device/sdl_input_feed.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/sdl_draw_target.h"

namespace {
constexpr const char* kWindowTitle = "hexpop";

Uint32 WindowFlags() {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __ANDROID__
  flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#endif
  return flags;
}

void LogSdlFailure(const std::string& what) {
  debug::LogError(what + ": " + SDL_GetError() + " (run with --headless where there is no display)");
}
}  // namespace

std::unique_ptr<SdlWindowSystem> SdlWindowSystem::Open(Engine& engine) {
  // Smooth scaling of sprites; touches and the mouse are told apart by the input feed.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogSdlFailure("cannot start the video system");
    engine.QuitForFailure();
    return nullptr;
  }
  const EngineConfig& config = engine.config();
  SDL_Window* window =
      SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       config.windowWidth, config.windowHeight, WindowFlags());
  // No vsync: the game loop paces frames to the target frame rate.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    LogSdlFailure(window ? "cannot create a renderer" : "cannot open a window");
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    engine.QuitForFailure();
    return nullptr;
  }
  return std::unique_ptr<SdlWindowSystem>(new SdlWindowSystem(engine, window, renderer));
}

SdlWindowSystem::SdlWindowSystem(Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      target_(std::make_unique<SdlDrawTarget>(renderer)),
      input_(std::make_unique<SdlInputFeed>()),
      currentTarget_(std::make_unique<DrawTarget::Scope>(target_.get())) {
  UpdateScreenSize();
  // Pictures of an unloaded scene are not kept; the next scene rasterises what it shows.
  engine_.world().OnSceneUnload([target = target_.get()] { target->ReleaseImageTextures(); });
}

SdlWindowSystem::~SdlWindowSystem() {
  currentTarget_.reset();
  target_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowSystem::BeginFrame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void SdlWindowSystem::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      engine_.Quit();
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      Application::SetFocused(false);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      Application::SetFocused(true);
      return;
    default:
      break;
  }
  int windowW = 0;
  int windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const Vec2 drawable{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Vec2 pixelsPerPoint{windowW > 0 ? drawable.x / static_cast<float>(windowW) : 1,
                            windowH > 0 ? drawable.y / static_cast<float>(windowH) : 1};
  input_->Handle(event, pixelsPerPoint, drawable);
}

void SdlWindowSystem::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    // A browser page reports its tab hidden or shown as the window hidden or shown.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      Application::SetFocused(false);
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      Application::SetFocused(true);
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenSize();
      return;
    default:
      return;
  }
}

void SdlWindowSystem::UpdateScreenSize() {
  Screen::SetSize(target_->width(), target_->height());
}

void SdlWindowSystem::Draw() {
  FrameRenderer::Draw(*target_);
  SDL_RenderPresent(renderer_);
}

bool SdlWindowSystem::SaveFrame(const std::string& path) {
  // What was presented may be gone from the back buffer; drawing again gives the same frame.
  FrameRenderer::Draw(*target_);
  SDL_Surface* pixels = target_->ReadPixels();
  if (!pixels) return false;
  // Closed here, not by SDL_image: a full device reports its error only when the file closes.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
  bool saved = file && IMG_SavePNG_RW(pixels, file, 0) == 0;
  if (file && SDL_RWclose(file) != 0) saved = false;
  if (!saved) debug::LogError("cannot write screenshot " + path + ": " + SDL_GetError());
  SDL_FreeSurface(pixels);
  return saved;
}
