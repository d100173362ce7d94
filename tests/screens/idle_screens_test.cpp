// Home and the world map left alone in a 540 x 960 window (SDL's software renderer under the
// dummy video driver, drawn at 60 frames a second): their animations go on, but an idle second
// redraws little of the screen, and the picture built from those partial redraws equals the
// frame drawn whole. The frames between two moves are not even recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/device/sdl_window_system.h"
#include "platform/input/input.h"
#include "platform/raster/image_pixels.h"
#include "scenes/scenes.h"
#include "screens/fading.h"
#include "support/window_game_fixture.h"
#include "support/window_pixels.h"

namespace {
constexpr int kFramesPerSecond = 60;

class IdleScreenTest : public WindowGameTest {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame(kDrawnFrame);
  }
  // Opens `scene` as a run started on it would, and waits until its fade-in is over.
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine_->world().LoadSceneNow(scene)) << scene;
    Frames(3 * kFramesPerSecond);
  }

  struct Idle {
    double framesPerSecond = 0;  // frames that drew (and presented) anything
    double pixelsPerFrame = 0;   // per frame that drew anything
    int64_t recordedIdle = 0;    // frames recorded that then drew nothing
  };
  Idle LeaveAlone(int seconds) {
    DamageRenderer& damage = window_->damage();
    const int64_t drawn = damage.framesDrawn();
    const int64_t pixels = damage.pixelsDrawn();
    const int64_t skipped = damage.framesSkipped();
    const int64_t unchanged = damage.framesUnchanged();
    Frames(seconds * kFramesPerSecond);
    const auto frames = static_cast<double>(damage.framesDrawn() - drawn);
    return {frames / seconds,
            frames > 0 ? static_cast<double>(damage.pixelsDrawn() - pixels) / frames : 0,
            (damage.framesSkipped() - skipped) - (damage.framesUnchanged() - unchanged)};
  }
};

// The title floats 4 pixels up and down every 3 seconds: 16 whole-pixel moves, each redrawing
// the title (about 490 x 230 pixels), and nothing else changes.
TEST_F(IdleScreenTest, HomeRedrawsOnlyTheFloatingTitleAFewTimesASecond) {
  Open("scn_home");
  const Idle idle = LeaveAlone(6);
  EXPECT_NEAR(idle.framesPerSecond, 16.0 / 3, 0.25) << "the title still floats, 4 pixels";
  EXPECT_LE(idle.pixelsPerFrame, 500 * 240);
  EXPECT_EQ(idle.recordedIdle, 0) << "the title moves by whole pixels: a still frame is unrecorded";
  EXPECT_TRUE(ShownEqualsWholeFrame(*window_, dataDir_));
}

// The light ring turns 15 degrees a second by whole degrees: 15 redraws of its square a second,
// none of the rest of the map.
TEST_F(IdleScreenTest, TheMapRedrawsOnlyTheTurningRingFifteenTimesASecond) {
  Open("scn_selectLevel");
  const Idle idle = LeaveAlone(4);
  EXPECT_NEAR(idle.framesPerSecond, 15, 0.5) << "the ring still turns";
  EXPECT_LE(idle.pixelsPerFrame, 180 * 180);
  EXPECT_EQ(idle.recordedIdle, 0) << "between two whole degrees nothing is recorded";
  EXPECT_TRUE(ShownEqualsWholeFrame(*window_, dataDir_));
}

// Scrolled far up the map and back (the map's pictures off the view are not drawn meanwhile),
// the picture still equals a whole redraw.
TEST_F(IdleScreenTest, AfterAScrollUpAndBackTheMapIsDrawnAsAWholeFrameWouldBe) {
  Open("scn_selectLevel");
  for (const auto& [from, to] :
       {std::pair{Vec2{30, 100}, Vec2{30, 900}}, std::pair{Vec2{30, 100}, Vec2{30, 900}},
        std::pair{Vec2{30, 900}, Vec2{30, 300}}}) {
    Input::FeedPointerDown(from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / 8));
      Frames(1);
    }
    Input::FeedPointerUp(to);
    Frames(kFramesPerSecond);
  }
  EXPECT_TRUE(ShownEqualsWholeFrame(*window_, dataDir_));
}
// A screenshot taken while the cover fades draws the frame again: it shows the cover where the
// window shows it, not a step further.
TEST_F(IdleScreenTest, AScreenshotMidFadeShowsWhatTheWindowShows) {
  ASSERT_TRUE(engine_->world().LoadSceneNow("scn_home"));
  Frames(20);
  ASSERT_TRUE(Fading::instance.get() && !Fading::instance->AtRest()) << "the fade-in is under way";
  EXPECT_TRUE(ShownEqualsWholeFrame(*window_, dataDir_));
}
}  // namespace
