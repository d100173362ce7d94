/*
 * Checks that losing focus stops game time, audio and a held press, and that regaining it undoes
 * only the freeze that the focus loss caused. The first group of tests calls
 * Application::SetFocused directly on a headless-style fixture, while the parameterised group
 * pushes SDL events through a windowed engine and lets a frame handle them. Time scale, focus and
 * pointer state are static and shared between tests, so each fixture puts the time scale back to
 * 1.
 */
#include "scenes/pause_on_focus_loss.h"

#include <SDL.h>

#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/base/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "support/engine_fixture.h"

namespace {
class PauseOnFocusLossTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Time::timeScale(1);
    // The scene owns the component; this pointer is only borrowed and is dead once a test destroys
    // the object.
    pause = &SceneObject::Create("FocusPause").AddComponent<PauseOnFocusLoss>();
    Step();
  }
  void TearDown() override {
    Time::timeScale(1);
    EngineTest::TearDown();
  }
  static bool AudioPaused() { return AudioSystem::current()->allPaused(); }

  PauseOnFocusLoss* pause = nullptr;
};

TEST_F(PauseOnFocusLossTest, LosingFocusFreezesGameTimeAndAudioUntilItComesBack) {
  const double before = Time::time();
  Application::SetFocused(false);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(AudioPaused());
  Step(30);
  EXPECT_DOUBLE_EQ(Time::time(), before) << "game time must stand still in the background";

  Application::SetFocused(true);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(AudioPaused());
  // A long stall while away is one capped frame, not a jump.
  Step(1, 5.0f);
  // The 5 s step may add at most 0.1 s of game time; the extra 1e-6 allows for rounding.
  EXPECT_LE(Time::time() - before, 0.1 + 1e-6);
}

TEST_F(PauseOnFocusLossTest, APopupThatHadFrozenPlayStaysFrozenOnReturn) {
  // The scale is already 0 when focus goes, so the component must not claim the freeze as its own,
  // or the return would start play under an open popup.
  Time::timeScale(0);
  Application::SetFocused(false);
  Application::SetFocused(true);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(pause->pausedByFocus());
}

TEST_F(PauseOnFocusLossTest, RepeatedLossesRestoreOnceAndLeavingTheSceneUnfreezes) {
  Application::SetFocused(false);
  // The second loss arrives with the scale already at 0. If that 0 were stored as the value to
  // restore, the return would leave the game frozen.
  Application::SetFocused(false);
  Application::SetFocused(true);
  EXPECT_EQ(Time::timeScale(), 1);

  Application::SetFocused(false);
  SceneObject::Destroy(pause->object());
  Step();
  EXPECT_EQ(Time::timeScale(), 1) << "a destroyed pauser must not leave the game frozen";
  EXPECT_FALSE(AudioPaused());
  // Focus is shared state, so it is given back even though no pauser is left to react.
  Application::SetFocused(true);
}
TEST_F(PauseOnFocusLossTest, APressHeldAsFocusGoesDoesNotReleaseOnReturn) {
  Input::FeedPointerDown({270, 500});
  Step();
  ASSERT_TRUE(Input::GetPointer());
  Application::SetFocused(false);
  Step();
  EXPECT_FALSE(Input::GetPointer());
  Application::SetFocused(true);
  Input::FeedPointerUp({270, 500});
  Step();
  EXPECT_FALSE(Input::GetPointerUp()) << "the release of a forgotten press must not count";
}

// The window backend's own events, pushed through SDL's queue under the dummy video driver, as a
// desktop window manager or a phone would send them.
struct FocusEventCase {
  const char* name;
  SDL_Event lost;
  SDL_Event back;
};
// GoogleTest calls this to print the parameter; without it, a failure would show the raw bytes of
// the SDL events.
void PrintTo(const FocusEventCase& c, std::ostream* os) {
  *os << c.name;
}

// SDL keeps the window event id in a Uint8 field, hence the cast.
SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  return event;
}
SDL_Event AppEvent(SDL_EventType type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

class WindowFocusEventTest : public ::testing::TestWithParam<FocusEventCase> {
 protected:
  void SetUp() override {
    debug::SetLogQuiet(true);
    EngineConfig config;
    config.headless = false;
    config.windowWidth = 270;
    config.windowHeight = 480;
    engine = std::make_unique<Engine>(config);
    ASSERT_FALSE(engine->quitRequested()) << "the window did not open";
    SceneObject::Create("FocusPause").AddComponent<PauseOnFocusLoss>();
    Frame();
  }
  void TearDown() override {
    // The engine goes first, so whatever its scene does to the time scale or focus while it is
    // torn down is overwritten by the resets that follow.
    engine.reset();
    Time::timeScale(1);
    Application::Reset();
    debug::SetLogQuiet(false);
  }
  void Frame() { engine->Step(1.0f / 60); }
  // SDL_PushEvent copies the event, so passing the address of the parameter is fine. It returns 1
  // when queued, 0 when filtered out and a negative value on error.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  std::unique_ptr<Engine> engine;
};

TEST_P(WindowFocusEventTest, LosingFocusPausesPlayAndDropsThePointer) {
  const FocusEventCase& c = GetParam();
  Input::FeedPointerDown({135, 300});
  Frame();
  ASSERT_TRUE(Input::GetPointer());
  ASSERT_EQ(Time::timeScale(), 1);

  Push(c.lost);
  // Pushing only queues the event; focus changes when the engine reads the queue during this
  // frame.
  Frame();
  EXPECT_FALSE(Application::isFocused());
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(Input::GetPointer()) << "a press held as focus went is forgotten";

  Push(c.back);
  Frame();
  EXPECT_TRUE(Application::isFocused());
  EXPECT_EQ(Time::timeScale(), 1);
  Input::FeedPointerUp({135, 300});
  Frame();
  EXPECT_FALSE(Input::GetPointerUp()) << "the release of the forgotten press does not count";
}

// The last argument turns each case name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowFocusEventTest,
    ::testing::Values(FocusEventCase{"WindowFocus", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                     WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                      FocusEventCase{"Minimise", WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                                     WindowEvent(SDL_WINDOWEVENT_RESTORED)},
                      FocusEventCase{"AppToBackground", AppEvent(SDL_APP_WILLENTERBACKGROUND),
                                     AppEvent(SDL_APP_DIDENTERFOREGROUND)}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
