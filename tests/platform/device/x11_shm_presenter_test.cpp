// The presenter against a real X server: a virtual one (Xvfb) started for the test, a real SDL
// window on it, and the window's pixels read back from the server on a connection of the test's.

#include "platform/device/x11_shm_presenter.h"

// Google Test, the standard library and the test's own headers before X11's, whose macros
// (None, Status) would clash with them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/paths.h"
#include "support/saved_paths.h"
#include "support/scratch_folder.h"
#include "support/svg_fixture.h"
#include "support/virtual_x_server.h"

// clang-format off
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
// clang-format on

#ifdef HEXPOP_X11_PRESENTER
namespace {
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kGreen = 0x00ff00;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kGrey = 0x808080;

class X11ShmPresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.name().empty()) << "Xvfb did not start (scripts/setup.sh installs it)";
    setenv("DISPLAY", server_.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The window surface in memory, as the game's software renderer has it (else SDL would make
    // the window again for OpenGL).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 120, 160, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    reader_ = XOpenDisplay(server_.name().c_str());
    ASSERT_NE(reader_, nullptr);
    // A server without shared memory is presented to by SDL alone: nothing here to test.
    if (!XShmQueryExtension(reader_)) GTEST_SKIP() << "the X server offers no shared memory";
  }
  void TearDown() override {
    if (reader_) XCloseDisplay(reader_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }

  SDL_Surface& surface(SDL_Window* window = nullptr) {
    return *SDL_GetWindowSurface(window ? window : window_);
  }
  void Fill(const PixelRect& r, uint32_t colour) {
    SDL_Rect rect{r.x, r.y, r.width, r.height};
    SDL_FillRect(&surface(), &rect, colour);
  }
  // The colour of every pixel of the window as the server shows it.
  std::vector<uint32_t> Shown(SDL_Window* window = nullptr) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(window ? window : window_, &info);
    XImage* image =
        XGetImage(reader_, info.info.x11.window, 0, 0, static_cast<unsigned>(surface(window).w),
                  static_cast<unsigned>(surface(window).h), AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels;
    if (!image) return pixels;
    for (int y = 0; y < image->height; ++y) {
      for (int x = 0; x < image->width; ++x)
        pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xffffff);
    }
    XDestroyImage(image);
    return pixels;
  }
  // The colour of every pixel of the window surface.
  std::vector<uint32_t> Drawn(SDL_Window* window = nullptr) {
    std::vector<uint32_t> pixels;
    const SDL_Surface& s = surface(window);
    for (int y = 0; y < s.h; ++y) {
      for (int x = 0; x < s.w; ++x) {
        pixels.push_back(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                            y * s.pitch + x * 4) &
                         0xffffff);
      }
    }
    return pixels;
  }

  // The shared memory segments the process has mapped (SDL's window surface and the
  // presenter's image each hold one).
  static int SharedSegmentsMapped() {
    std::ifstream maps("/proc/self/maps");
    int segments = 0;
    for (std::string line; std::getline(maps, line);)
      segments += line.find("/SYSV") != std::string::npos;
    return segments;
  }

  ScratchFolder folder_;
  VirtualXServer server_{folder_};
  SDL_Window* window_ = nullptr;
  Display* reader_ = nullptr;
};

// What the presenter sends is what the window shows: the rectangles it is given, with every
// other pixel as shown before (also what was drawn but not given); rectangles of more pixels than
// its image holds are left to SDL, and a window made larger gets an image of its new size (the
// old one given back).
TEST_F(X11ShmPresenterTest, TheWindowShowsExactlyTheRectanglesPresented) {
  const auto presenter = X11ShmPresenter::Open(window_);
  ASSERT_NE(presenter, nullptr);
  using Result = X11ShmPresenter::Result;
  const PixelRect whole{0, 0, surface().w, surface().h};
  Fill(whole, kGrey);
  EXPECT_EQ(presenter->Present(surface(), {whole}), Result::kTooLarge);
  SDL_UpdateWindowSurface(window_);
  EXPECT_EQ(Shown(), Drawn());

  // Rectangles of many rows each, packed into the image: as many pixels as it holds in all.
  const int room = X11ShmPresenter::StagingPixels(surface().w, surface().h);
  const int tall = 100;
  const int taller = room / 20 - tall - 10;  // and the 20 x 10 pixels of the window's corner
  const std::vector<PixelRect> given = {
      {10, 10, 20, tall}, {60, 0, 20, taller}, {100, 150, 40, 1000}, {0, 0, 1, 0}};
  Fill({10, 10, 20, tall}, kRed);
  Fill({60, 0, 20, taller}, kGreen);
  Fill({100, 150, 20, 10}, kRed);
  std::vector<uint32_t> expected = Drawn();
  Fill({50, 50, 10, 10}, kBlue);  // drawn, not given: the window keeps what it showed
  EXPECT_EQ(presenter->Present(surface(), given), Result::kPresented);
  EXPECT_EQ(presenter->Present(surface(), {}), Result::kPresented);  // waits for the server
  EXPECT_EQ(Shown(), expected);

  EXPECT_EQ(presenter->Present(surface(), {{0, 0, surface().w, room / surface().w}, {0, 0, 1, 1}}),
            Result::kTooLarge);
  const int segments = SharedSegmentsMapped();
  SDL_SetWindowSize(window_, 150, 200);
  SDL_PumpEvents();
  ASSERT_EQ(surface().w, 150);
  Fill({0, 0, 150, 200}, kBlue);
  SDL_UpdateWindowSurface(window_);
  Fill({140, 190, 10, 10}, kRed);
  EXPECT_EQ(presenter->Present(surface(), {{140, 190, 10, 10}}), Result::kPresented);
  EXPECT_EQ(presenter->Present(surface(), {}), Result::kPresented);
  EXPECT_EQ(Shown(), Drawn());
  EXPECT_EQ(SharedSegmentsMapped(), segments) << "the image of the old size is given back";
}

// The game's own window on the server shows every frame the game drew: a whole frame, which is
// too large for the presenter and goes through SDL, and a small change, which goes through it.
TEST_F(X11ShmPresenterTest, TheGamesWindowShowsEveryFrameItDrew) {
  const SavedPaths savedPaths;
  Paths::assetDir(FreshAssetDir());
  WriteFile(Paths::Asset("art/red.svg"), SquareSvg(16, "#ff0000"));
  EngineConfig config;
  config.headless = false;
  config.windowWidth = 120;
  config.windowHeight = 320;
  Engine engine(config);
  ASSERT_FALSE(engine.quitRequested()) << "the window did not open";
  SDL_Window* game = nullptr;
  for (Uint32 id = 1; id < 16 && !game; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && window != window_) game = window;
  }
  ASSERT_NE(game, nullptr);
  engine.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(8);
  SceneObject& square = engine.world().CreateObject("square");
  square.AddComponent<SpriteRenderer>(Sprites::Get("art/red.svg", 16));
  // What the server shows once it has taken the frame in (it does so on its own time).
  const auto shownOnceTaken = [&] {
    std::vector<uint32_t> shown = Shown(game);
    for (int i = 0; i < 100 && shown != Drawn(game); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      shown = Shown(game);
    }
    return shown;
  };
  engine.Step(1.0f / 60);  // the first frame is drawn whole
  EXPECT_EQ(shownOnceTaken(), Drawn(game)) << "a whole frame";
  square.transform().position({0.2f, 0.2f, 0});  // a few rows: through the presenter
  engine.Step(1.0f / 60);
  EXPECT_EQ(shownOnceTaken(), Drawn(game)) << "a small change";
}
}  // namespace
#endif
