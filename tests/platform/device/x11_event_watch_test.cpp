// The event pump's watch against a real X server: a virtual one (Xvfb) started for the test, an
// SDL window on it, and events sent to the window from a connection of the test's, as a window
// manager sends them.

#include "platform/device/x11_event_watch.h"

// Google Test, the standard library and the test's own headers before X11's, whose macros
// (None, Status) would clash with them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "support/saved_paths.h"
#include "support/scratch_folder.h"
#include "support/virtual_x_server.h"

// clang-format off
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// clang-format on

#ifdef HEXPOP_X11_PRESENTER
namespace {
using namespace std::chrono_literals;
using Clock = X11EventWatch::Clock;

class X11EventWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.name().empty()) << "Xvfb did not start (scripts/setup.sh installs it)";
    setenv("DISPLAY", server_.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    sender_ = XOpenDisplay(server_.name().c_str());
    ASSERT_NE(sender_, nullptr);
  }
  void TearDown() override {
    if (sender_) XCloseDisplay(sender_);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }

  // Asks `window` to close, as a window manager does when the player closes it.
  void SendClose(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = info.info.x11.window;
    event.xclient.message_type = XInternAtom(sender_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(sender_, "WM_DELETE_WINDOW", False));
    XSendEvent(sender_, info.info.x11.window, False, NoEventMask, &event);
    XSync(sender_, False);
  }

  ScratchFolder folder_;
  VirtualXServer server_{folder_};
  Display* sender_ = nullptr;
};

// Pumps until the window stops bringing news of its opening, and says when the last pump ran.
Clock::time_point PumpUntilQuiet(X11EventWatch& watch) {
  Clock::time_point pumped = Clock::now();
  for (int i = 0; i < 50; ++i) {
    SDL_PumpEvents();
    SDL_Event event;
    bool found = false;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) found = true;
    pumped = Clock::now();
    watch.Pumped(pumped, found);
    std::this_thread::sleep_for(20ms);
    if (!watch.PumpDue(pumped + 1ms)) break;
  }
  return pumped;
}

// With nothing from the server the pump is due only every longest gap, and the wait for the next
// frame watches the connection; an event already in Xlib's queue makes it due, and so does one
// sent to the window, at once (the wait sees it come), and the pump then brings it; so do SDL's
// own talk with the server and events found by the last pump (after which the wait watches
// nothing: more input is on its way). Once the watch is gone no wait watches the connection.
TEST_F(X11EventWatchTest, ThePumpIsDueWhenItHasNews) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 80, 60, SDL_WINDOW_SHOWN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  auto watch = X11EventWatch::Open(window);
  ASSERT_NE(watch, nullptr);
  EXPECT_TRUE(watch->PumpDue(Clock::now())) << "SDL made the window talking to the server";

  Clock::time_point pumped = PumpUntilQuiet(*watch);
  EXPECT_FALSE(watch->PumpDue(pumped + 1ms)) << "nothing came";
  EXPECT_FALSE(watch->PumpDue(pumped + X11EventWatch::kLongestGap - 1ms));
  EXPECT_TRUE(watch->PumpDue(pumped + X11EventWatch::kLongestGap));
  EXPECT_FALSE(watch->PumpDue(pumped + 1ms));
  frame_loop::WaitUntil(Clock::now() + 5ms);
  EXPECT_EQ(frame_loop::TakeWatchedNews(), std::optional<bool>(false))
      << "the wait watched the quiet connection";
  EXPECT_FALSE(watch->PumpDue(pumped + 1ms));
  frame_loop::WaitUntil(Clock::now() + 5ms);
  EXPECT_FALSE(watch->PumpDue(pumped + 1ms)) << "the wait saw nothing come";

  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
  XEvent queued{};
  queued.xclient.type = ClientMessage;
  queued.xclient.display = info.info.x11.display;
  queued.xclient.window = info.info.x11.window;
  queued.xclient.format = 32;
  XPutBackEvent(info.info.x11.display, &queued);
  EXPECT_TRUE(watch->PumpDue(pumped + 1ms)) << "an event waits in Xlib's queue";
  pumped = PumpUntilQuiet(*watch);

  SendClose(window);
  frame_loop::WaitUntil(Clock::now() + 300ms);
  EXPECT_TRUE(watch->PumpDue(pumped + 1ms)) << "the close request came during the wait";
  SDL_PumpEvents();
  SDL_Event event;
  EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1)
      << "the pump brought it";

  watch->Pumped(pumped, true);
  frame_loop::WaitUntil(Clock::now() + 1ms);
  EXPECT_EQ(frame_loop::TakeWatchedNews(), std::nullopt) << "nothing watched after input";
  EXPECT_TRUE(watch->PumpDue(pumped + 1ms)) << "the last pump found events";
  pumped = PumpUntilQuiet(*watch);
  watch->SdlTalkedToServer();
  EXPECT_TRUE(watch->PumpDue(pumped + 1ms)) << "SDL talked to the server outside the pump";

  PumpUntilQuiet(*watch);  // the quiet connection is lent to the next wait
  watch.reset();
  frame_loop::WaitUntil(Clock::now() + 1ms);
  EXPECT_EQ(frame_loop::TakeWatchedNews(), std::nullopt) << "a watch gone leaves nothing watched";
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The game's window closed by the player ends the game within a few idle frames, as before.
TEST_F(X11EventWatchTest, ClosingTheGamesWindowQuitsTheGame) {
  const SavedPaths savedPaths;
  EngineConfig config;
  config.headless = false;
  config.windowWidth = 90;
  config.windowHeight = 160;
  Engine engine(config);
  ASSERT_FALSE(engine.quitRequested()) << "the window did not open";
  SDL_Window* game = nullptr;
  for (Uint32 id = 1; id < 16 && !game; ++id) game = SDL_GetWindowFromID(id);
  ASSERT_NE(game, nullptr);
  for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
  SendClose(game);
  const auto sent = Clock::now();
  while (!engine.quitRequested() && Clock::now() - sent < 2s) {
    std::this_thread::sleep_for(5ms);
    engine.Step(1.0f / 60);
  }
  EXPECT_TRUE(engine.quitRequested());
}
}  // namespace
#endif
