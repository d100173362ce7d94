// The game steps at a steady rate of real time whatever the drawn frame rate: an idle endless
// game (nobody shoots, the board creeps down to the loss line) lasts as long at 60 drawn frames
// a second as at 120 or 30, and runs the same steps.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/step_clock.h"
#include "play/board/gameplay_control.h"
#include "support/play_level_fixture.h"

namespace {
struct IdleGame {
  double realSeconds = 0;  // drawn frames times their real time
  int64_t steps = 0;
  int rowsScrolledIn = 0;
};

class EndlessPaceTest : public PlayLevelTest {
 protected:
  // Plays an endless game with nobody shooting, drawn at `fps`, until it is lost.
  IdleGame PlayIdle(int fps) {
    scenes::Prepare({std::nullopt, true});
    Random::Seed(11);
    EXPECT_TRUE(world().LoadSceneNow(scenes::kPlayScene));
    const float frame = 1.0f / static_cast<float>(fps);
    IdleGame game;
    constexpr double kLongestGame = 600;
    while (game.realSeconds < kLongestGame &&
           !(GameplayControl::instance && GameplayControl::instance->endGame)) {
      game.steps += engine().Frame(frame);
      game.realSeconds += frame;
    }
    EXPECT_TRUE(GameplayControl::instance && GameplayControl::instance->endGame) << fps << " fps";
    if (GameplayControl::instance)
      game.rowsScrolledIn = GameplayControl::instance->EndlessModeUpdateBoardCount;
    return game;
  }
};

TEST_F(EndlessPaceTest, AnIdleGameLastsTheSameRealTimeAtEveryDrawnFrameRate) {
  const IdleGame at60 = PlayIdle(60);
  EXPECT_GT(at60.rowsScrolledIn, 5) << "the board crept rows in before the loss";
  EXPECT_GT(at60.realSeconds, 10);
  for (const int fps : {120, 30}) {
    const IdleGame other = PlayIdle(fps);
    EXPECT_NEAR(other.realSeconds, at60.realSeconds, 0.02 * at60.realSeconds) << fps << " fps";
    EXPECT_EQ(other.steps, at60.steps) << fps << " fps";
    EXPECT_EQ(other.rowsScrolledIn, at60.rowsScrolledIn) << fps << " fps";
  }
  EXPECT_NEAR(static_cast<double>(at60.steps) / at60.realSeconds, StepClock::kStepRate, 1);
}
}  // namespace
