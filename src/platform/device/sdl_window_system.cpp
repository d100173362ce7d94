#include "platform/device/sdl_window_system.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/core/engine.h"
#include "platform/device/renderer_choice.h"
#include "platform/device/sdl_input_feed.h"
#include "platform/device/x11_event_watch.h"
#include "platform/device/x11_shm_presenter.h"
#include "platform/raster/sdl_draw_target.h"
#include "platform/render/frame_renderer.h"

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
  debug::LogError(what + ": " + SDL_GetError() +
                  " (run with --headless where there is no display)");
}

int SoftwareDriverIndex() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) return i;
  }
  return -1;
}

// The name of the OpenGL implementation behind an accelerated renderer ("" for other APIs).
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return "";
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL's software renderer on the window surface, with no GL context behind the surface.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE);
}

// The renderer `choice` asks for. An accelerated renderer that turns out to run on a CPU
// rasteriser is replaced by the software one (unless it was forced); so is one that cannot be
// made.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice& choice) {
  if (choice.kind == RendererKind::kSoftware) return CreateSoftwareRenderer(window);
  // No vsync: an unchanged frame presents nothing, so presenting cannot pace the loop; it sleeps
  // to the display's refresh rate instead.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  const std::string glName = renderer ? GlRendererName(renderer) : "";
  if (renderer && (choice.forced || !IsSoftwareRasteriser(glName))) return renderer;
  if (renderer) SDL_DestroyRenderer(renderer);
  choice = {RendererKind::kSoftware, renderer ? "OpenGL is " + glName : "no accelerated renderer"};
  return CreateSoftwareRenderer(window);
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
  RendererChoice choice = ChooseRenderer(config.renderer);
  // Without a GL context, SDL must not make one for the window surface either.
  if (choice.kind == RendererKind::kSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window =
      SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       config.windowWidth, config.windowHeight, WindowFlags());
  SDL_Renderer* renderer = window ? CreateRenderer(window, choice) : nullptr;
  if (!renderer) {
    LogSdlFailure(window ? "cannot create a renderer" : "cannot open a window");
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    engine.QuitForFailure();
    return nullptr;
  }
  const bool software = choice.kind == RendererKind::kSoftware;
  debug::Log(std::string("renderer: ") + (software ? "software" : "accelerated") + " (" +
             choice.reason + ")");
  return std::unique_ptr<SdlWindowSystem>(new SdlWindowSystem(engine, window, renderer, software));
}

SdlWindowSystem::SdlWindowSystem(Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
                                 bool software)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      software_(software),
      target_(std::make_unique<SdlDrawTarget>(renderer)),
      damage_(std::make_unique<DamageRenderer>(*target_)),
      input_(std::make_unique<SdlInputFeed>()),
      currentTarget_(std::make_unique<DrawTarget::Scope>(target_.get())) {
  target_->DrawPicturesOneToOne(software_);
  damage_->verifyUnchanged(engine_.config().verifyDrawing);
  if (software_) presenter_ = X11ShmPresenter::Open(window_);
  if (presenter_) debug::Log("presenting: the window's changed rectangles through a shared image");
  events_ = X11EventWatch::Open(window_);
  // The game takes no text: keys go straight to it, not through an input method's round trips,
  // and the pump has no input method to ask for news.
  if (events_) SDL_StopTextInput();
  UpdateScreenSize();
  // Pictures of an unloaded scene are not kept; the next scene rasterises what it shows.
  engine_.world().OnSceneUnload([target = target_.get()] { target->ReleaseImageTextures(); });
}

SdlWindowSystem::~SdlWindowSystem() {
  presenter_.reset();  // its puts go to the window: done before the window goes
  currentTarget_.reset();
  damage_.reset();
  target_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowSystem::BeginDrawnFrame() {
  // At most one pump a drawn frame: each pump asks the display server for its news, and the steps
  // of one frame run back to back, so a second pump would find nothing new. On X11 a pump that
  // would find nothing is skipped.
  const auto now = X11EventWatch::Clock::now();
  const bool pump = !events_ || events_->PumpDue(now);
  if (pump) SDL_PumpEvents();
  bool found = false;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    found = true;
    Handle(event);
  }
  if (pump && events_) events_->Pumped(now, found);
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
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      UpdateScreenSize();
      damage_->Invalidate();
      return;
    case SDL_WINDOWEVENT_EXPOSED:
      // The window's pixels may be gone (uncovered, or a fresh surface).
      damage_->Invalidate();
      return;
    default:
      return;
  }
}

void SdlWindowSystem::UpdateScreenSize() {
  Screen::SetSize(target_->width(), target_->height());
  // The refresh rate of the display the window is on; 0 (unknown) means 60.
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  Screen::SetRefreshRate(
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0);
}

void SdlWindowSystem::Draw() {
  const std::vector<PixelRect>& drawn = damage_->Draw(software_);
  if (drawn.empty()) return;  // an unchanged frame: nothing drawn, nothing presented
  if (!software_) {
    SDL_RenderPresent(renderer_);
    if (events_) events_->SdlTalkedToServer();
    return;
  }
  PresentRects(drawn);
}

void SdlWindowSystem::PresentRects(const std::vector<PixelRect>& drawn) {
  // The window surface keeps its pixels: only the redrawn rectangles go to the screen.
  SDL_RenderFlush(renderer_);
  if (presenter_) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    using Result = X11ShmPresenter::Result;
    const Result result = surface ? presenter_->Present(*surface, drawn) : Result::kFailed;
    if (result == Result::kPresented) return;
    if (result == Result::kFailed) {
      debug::Log("presenting through SDL from now on");
      presenter_.reset();
    }
  }
  std::array<SDL_Rect, DamageFinder::kMaxRects + 1> rects{};
  int count = 0;
  for (const PixelRect& r : drawn) {
    if (count < static_cast<int>(rects.size()))
      rects[count++] = SDL_Rect{r.x, r.y, r.width, r.height};
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), count);
  if (events_) events_->SdlTalkedToServer();
}

std::optional<RgbaImage> SdlWindowSystem::ShownPixels() const {
  SDL_RenderFlush(renderer_);
  SDL_Surface* surface = target_->ReadPixels();
  if (!surface) return std::nullopt;
  RgbaImage image;
  image.width = surface->w;
  image.height = surface->h;
  image.pixels.resize(static_cast<size_t>(surface->w) * surface->h * 4);
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(
        image.pixels.data() + static_cast<size_t>(y) * surface->w * 4,
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
        static_cast<size_t>(surface->w) * 4);
  }
  SDL_FreeSurface(surface);
  return image;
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
