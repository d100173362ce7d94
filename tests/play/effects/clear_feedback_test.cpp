/*
 * Checks the feedback for cleared groups, dropped balls and bombs: bursts, the combo call-out and
 * the view shake. The fixture builds a view, a label and a ClearFeedback wired to both, and the
 * tests call its event methods directly, with no board. Results are read from the burst found by
 * name, the label's active flag and the view's distance from its rest position. Call-out and shake
 * need frames to pass, so a Step comes between an event and its check.
 */
#include "play/effects/clear_feedback.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/text.h"
#include "scenes/play_templates.h"
#include "support/engine_fixture.h"

namespace {
using K = BallSpriteType;
constexpr Vec3 kViewRest{0, 0, -10};

class ClearFeedbackTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Time::timeScale(1);
    world().BeginBatch();
    view = &world().CreateObject("Main Camera");
    view->transform().position(kViewRest);
    SceneObject& label = world().CreateObject("ComboCallOut");
    label.AddComponent<Text>().color({1, 1, 1, 1});
    SceneObject& object = world().CreateObject("ClearFeedback");
    feedback = &object.AddComponent<ClearFeedback>();
    feedback->groupBurstPrefap = play_templates::GroupBurst();
    feedback->comboLabel = label.GetComponent<Text>();
    feedback->shakenView = *view;
    world().EndBatch();
    Step();
  }
  void TearDown() override {
    Time::timeScale(1);
    EngineTest::TearDown();
  }

  // A row of `count` balls along y = 2, and the burst their clear makes.
  const ParticleBurst& Clear(int count, K kind, int combo = 1) {
    // The balls stand 0.5 apart from x = 0, so three of them lie at 0, 0.5 and 1 and their middle
    // is 0.5.
    std::vector<Vec3> row;
    for (int i = 0; i < count; ++i) row.push_back({0.5f * static_cast<float>(i), 2, 0});
    feedback->GroupCleared(row, kind, combo);
    SceneObject* burst = world().Find("GroupBurst");
    burst->name("GroupBurst seen");  // the next clear's burst is found by name again
    return *burst->GetComponent<ParticleBurst>();
  }
  bool CallOutShown() const { return feedback->comboLabel->object().activeSelf(); }
  float ViewOffset() const { return (view->transform().position() - kViewRest).Length(); }

  SceneObject* view = nullptr;
  ClearFeedback* feedback = nullptr;
};

TEST_F(ClearFeedbackTest, AGroupBurstsFromItsMiddleAndGrowsWithTheGroup) {
  const ParticleBurst& small = Clear(3, K::b_1);
  EXPECT_NEAR(small.transform().position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(small.transform().position().y, 2, 1e-5f);
  // Count, speed and colour are copied before the next clear, so the comparison does not depend on
  // the first burst staying as it was.
  const int smallCount = small.count();
  const float smallSpeed = small.speed();
  const Color blue = small.color();
  const ParticleBurst& big = Clear(12, K::b_5);
  EXPECT_GT(big.count(), smallCount);
  EXPECT_GT(big.speed(), smallSpeed);
  EXPECT_NE(big.color(), blue) << "each kind bursts in its own colour";
  EXPECT_LE(Clear(200, K::b_1).count(), 48) << "a huge group stays within the frame budget";
}

TEST_F(ClearFeedbackTest, CombosOfThreeAndMoreAreCalledOutBriefly) {
  Clear(3, K::b_2, 2);
  Step();
  EXPECT_FALSE(CallOutShown());
  Clear(3, K::b_2, 3);
  Step();
  ASSERT_TRUE(CallOutShown());
  EXPECT_EQ(feedback->comboLabel->text(), "Combo x3!");
  Step(60);
  EXPECT_FALSE(CallOutShown()) << "gone within a second";
}

TEST_F(ClearFeedbackTest, ABombOrABigDropShakesTheViewBackToRest) {
  // One ball below the threshold must do nothing and the threshold itself must shake, which pins
  // the comparison to "at least kBigDrop".
  feedback->BallsDropped(ClearFeedback::kBigDrop - 1);
  Step(3);
  EXPECT_FLOAT_EQ(ViewOffset(), 0) << "a small drop does not shake";
  feedback->BallsDropped(ClearFeedback::kBigDrop);
  Step(3);
  EXPECT_GT(ViewOffset(), 0.005f);
  Step(30);
  EXPECT_FLOAT_EQ(ViewOffset(), 0) << "the view comes back to rest exactly";
  feedback->BombWentOff();
  Step(3);
  EXPECT_GT(ViewOffset(), 0.005f);
  EXPECT_LE(ViewOffset(), 0.1f) << "a small shake";
}

TEST_F(ClearFeedbackTest, NothingMovesWhileTheGameIsFrozen) {
  feedback->BombWentOff();
  Clear(5, K::b_3, 4);
  Step(2);
  ASSERT_TRUE(CallOutShown());
  Time::timeScale(0);
  Step();
  EXPECT_FLOAT_EQ(ViewOffset(), 0);
  EXPECT_FALSE(CallOutShown());
  // Two seconds of frozen frames are longer than the call-out or the shake lasts in play, so
  // either one would have run out here if it counted real time.
  Step(120);
  EXPECT_FLOAT_EQ(ViewOffset(), 0);
  const float shakeLeft = feedback->shakeLeft();
  EXPECT_GT(shakeLeft, 0) << "the shake waits for play to resume";
  Time::timeScale(1);
  Step();
  // The label was only hidden during the freeze; its remaining time was kept, so it comes back on
  // the first running frame.
  EXPECT_TRUE(CallOutShown());
  EXPECT_LT(feedback->shakeLeft(), shakeLeft);
}
}  // namespace
