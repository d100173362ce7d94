// Level 1 in a 540 x 960 window (SDL's software renderer under the dummy video driver, drawn at 60
// frames a second) while its board slides back down to where it rests: the translucent panel
// behind the board stands still, so no frame of the move redraws the whole window, and the
// picture built from the partial redraws equals the frame drawn whole, mid-move and at rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/device/sdl_window_system.h"
#include "platform/input/input.h"
#include "platform/raster/image_pixels.h"
#include "platform/render/sprite_renderer.h"
#include "play/board/gameplay_control.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"
#include "support/window_game_fixture.h"
#include "support/window_pixels.h"

namespace {
constexpr int kScreenPixels = WindowGameTest::kWidth * WindowGameTest::kHeight;

class BoardMoveDrawingTest : public WindowGameTest {
 protected:
  void SetUp() override {
    WindowGameTest::SetUp();
    if (HasFatalFailure()) return;
    scenes::Prepare({1, false});
    ASSERT_TRUE(engine_->world().LoadSceneNow(scenes::kPlayScene));
    LevelBot([this] { Frame(); }).WaitUntilReady(60 * 10);
    ASSERT_TRUE(LevelBot::Ready()) << "level 1 never got its first shot ready";
    for (int i = 0; i < 180; ++i) Frame();  // the fade-in is over, the board rests
  }
  // One drawn frame; returns the pixels it redrew.
  int64_t Frame() {
    const int64_t before = window_->damage().pixelsDrawn();
    engine_->Frame(kDrawnFrame);
    return window_->damage().pixelsDrawn() - before;
  }
};

TEST_F(BoardMoveDrawingTest, TheBoardSlidesOverItsStillPanelWithoutWholeWindowRedraws) {
  GameplayControl& board = *GameplayControl::instance;
  const Vec3 rest = board.Board->transform().position();
  const auto* panel = board.minBoardPos->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(panel && panel->enabled()) << "a classic level shows the board's panel";
  // Three rows up, as after shots that landed deep; the board then glides back to rest.
  board.PlaceBoard(rest + Vec3{0, 1.3f, 0});
  board.MoveBoard();
  int movingFrames = 0;
  int64_t largest = 0;
  for (int frame = 0; frame < 120 && board.Board->transform().position().y > rest.y; ++frame) {
    const int64_t pixels = Frame();
    largest = std::max(largest, pixels);
    ++movingFrames;
    if (frame == 10 || frame == 25) {
      EXPECT_TRUE(ShownEqualsWholeFrame(*window_, dataDir_));
    }
  }
  EXPECT_EQ(board.Board->transform().position().y, rest.y) << "the board came back to rest";
  EXPECT_GT(movingFrames, 15) << "a slide of three rows takes a good part of a second";
  // The balls and the rail move (about 540 x 430 pixels); the panel under them does not.
  EXPECT_LT(largest, kScreenPixels / 2);
  EXPECT_GT(largest, 0);
  EXPECT_TRUE(ShownEqualsWholeFrame(*window_, dataDir_));
}
}  // namespace
