// Freezes held by panels open at once: the game stays frozen until the last closes, whatever the
// order, and then gets the scale found by the first; a freeze that someone resumed freezes again.
#include "platform/core/time_freeze.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"

namespace {
class TimeFreezeTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::timeScale(1); }
  void TearDown() override { Time::timeScale(1); }
};

TEST_F(TimeFreezeTest, FreezesClosedInAnyOrderFreezeUntilTheLastAndGiveBackTheFirstScale) {
  for (const bool firstClosesFirst : {true, false}) {
    SCOPED_TRACE(firstClosesFirst ? "first closes first" : "last closes first");
    Time::timeScale(0.5f);
    TimeFreeze shop, panel;
    shop.Freeze();
    panel.Freeze();
    EXPECT_EQ(Time::timeScale(), 0);
    (firstClosesFirst ? shop : panel).Release();
    EXPECT_EQ(Time::timeScale(), 0) << "one panel is still open";
    (firstClosesFirst ? panel : shop).Release();
    EXPECT_EQ(Time::timeScale(), 0.5f);
  }
}

TEST_F(TimeFreezeTest, AFreezeResumedMeanwhileFreezesAgainAndGivesBackTheNewScale) {
  TimeFreeze card;
  card.Freeze();
  Time::timeScale(1);  // a scene loaded under the card resumes its game
  card.Hold();
  EXPECT_EQ(Time::timeScale(), 0);
  card.Release();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TimeFreezeTest, AFreezeThatGoesWhileHoldingStopsCounting) {
  {
    TimeFreeze destroyedWithItsScene;
    destroyedWithItsScene.Freeze();
  }
  Time::timeScale(1);
  TimeFreeze next;
  next.Freeze();
  next.Release();
  EXPECT_EQ(Time::timeScale(), 1) << "the freeze that went no longer holds the game";
}
}  // namespace
