// The "Clear All Top!" row stays in sight: while a deep board pushes row 0 under the top band,
// the band shows the row's remaining stars.

#include "play/effects/top_row_echo.h"

#include "platform/core/scene_object.h"
#include "play/balls/ball.h"
#include "play/board/gameplay_control.h"
#include "support/play_level_fixture.h"

namespace {
constexpr int kShallowClearTopLevel = 1;  // three rows: row 0 hangs in sight
constexpr int kDeepClearTopLevel = 64;    // eleven rows: the resting board lifts row 0 away

class TopRowEchoTest : public PlayLevelTest {
 protected:
  // Plays the level's opening until its board has moved into place.
  TopRowEcho& Open(int level) {
    EXPECT_TRUE(StartLevel(level, 3));
    Step(240);
    return *world().Find("TopRowEcho")->GetComponent<TopRowEcho>();
  }
  static int Shown(const TopRowEcho& echo) {
    int shown = 0;
    for (const auto& marker : echo.markers) shown += marker->activeSelf() ? 1 : 0;
    return shown;
  }
  static int StarsOnRowZero() {
    int stars = 0;
    for (const auto& cell : GameplayControl::instance->listAllBalls[0]) {
      stars += cell && cell->hasStarMarker() ? 1 : 0;
    }
    return stars;
  }
  static float RowZeroY() {
    return GameplayControl::instance->Board->transform().position().y - 0.3f;
  }
};

TEST_F(TopRowEchoTest, ADeepBoardEchoesEveryStarLeftOnItsHiddenTopRow) {
  const TopRowEcho& echo = Open(kDeepClearTopLevel);
  ASSERT_GT(RowZeroY(), echo.hiddenAboveY) << "row 0 rests under the band";
  ASSERT_EQ(echo.markers.size(), 11u);
  EXPECT_GT(StarsOnRowZero(), 0);
  EXPECT_EQ(Shown(echo), StarsOnRowZero());
  for (size_t column = 0; column < echo.markers.size(); ++column) {
    const Ball* cell = GameplayControl::instance->listAllBalls[0][column].get();
    EXPECT_NEAR(echo.markers[column]->transform().position().x, cell->worldPosition().x, 1e-4f)
        << "each star stands over its column";
  }
}

TEST_F(TopRowEchoTest, AShallowBoardShowsItsTopRowItselfAndNoEcho) {
  const TopRowEcho& echo = Open(kShallowClearTopLevel);
  EXPECT_LT(RowZeroY(), echo.hiddenAboveY);
  EXPECT_EQ(Shown(echo), 0);
}
}  // namespace
