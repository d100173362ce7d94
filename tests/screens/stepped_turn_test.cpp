// The slow turn of the map's light ring: whole degrees at a steady speed of real time, within
// one period of the picture's symmetry.

#include "screens/stepped_turn.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace {
class SteppedTurnTest : public EngineTest {
 protected:
  SteppedTurn& Add(int symmetry) {
    SceneObject& ring = SceneObject::Create("Ring");
    auto& turn = ring.AddComponent<SteppedTurn>();
    if (symmetry > 0) turn.symmetry = symmetry;
    return turn;
  }
  // Runs `seconds` of 60 frames a second; every angle on the way must be whole degrees.
  void Run(const SteppedTurn& turn, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      Step();
      const float angle = turn.transform().localRotation();
      ASSERT_EQ(angle, std::floor(angle)) << "after frame " << i;
    }
  }
};

TEST_F(SteppedTurnTest, TurnsClockwiseFifteenWholeDegreesASecondWithinItsSymmetry) {
  struct Case {
    int symmetry;  // 0: the default, a whole turn
    float seconds;
    float angle;
  };
  for (const Case& c :
       {Case{30, 1, -15}, Case{30, 2.5f, -7}, Case{0, 20, -300}, Case{0, 24.0333f, 0}}) {
    SteppedTurn& turn = Add(c.symmetry);
    Step();  // its start
    Run(turn, c.seconds);
    EXPECT_NEAR(turn.transform().localRotation(), c.angle, 1)
        << c.symmetry << " degrees, " << c.seconds << " s";
    SceneObject::Destroy(turn.object());
  }
}

TEST_F(SteppedTurnTest, TurnsOnWhileTheGameIsFrozen) {
  SteppedTurn& turn = Add(30);
  Step();
  Time::timeScale(0);
  Run(turn, 1);
  Time::timeScale(1);
  EXPECT_NEAR(turn.transform().localRotation(), -15, 1);
}
}  // namespace
