#include "scenes/pause_on_focus_loss.h"

#include "platform/audio/audio_system.h"
#include "platform/core/application.h"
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
  EXPECT_LE(Time::time() - before, 0.1 + 1e-6);
}

TEST_F(PauseOnFocusLossTest, APopupThatHadFrozenPlayStaysFrozenOnReturn) {
  Time::timeScale(0);
  Application::SetFocused(false);
  Application::SetFocused(true);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(pause->pausedByFocus());
}

TEST_F(PauseOnFocusLossTest, RepeatedLossesRestoreOnceAndLeavingTheSceneUnfreezes) {
  Application::SetFocused(false);
  Application::SetFocused(false);
  Application::SetFocused(true);
  EXPECT_EQ(Time::timeScale(), 1);

  Application::SetFocused(false);
  SceneObject::Destroy(pause->object());
  Step();
  EXPECT_EQ(Time::timeScale(), 1) << "a destroyed pauser must not leave the game frozen";
  EXPECT_FALSE(AudioPaused());
  Application::SetFocused(true);
}
TEST_F(PauseOnFocusLossTest, APressHeldAsFocusGoesDoesNotReleaseOnReturn) {
  Input::SimulatePointerDown({270, 500});
  Step();
  ASSERT_TRUE(Input::GetPointer());
  Application::SetFocused(false);
  Step();
  EXPECT_FALSE(Input::GetPointer());
  Application::SetFocused(true);
  Input::SimulatePointerUp({270, 500});
  Step();
  EXPECT_FALSE(Input::GetPointerUp()) << "the release of a forgotten press must not count";
}
}  // namespace
