// The fade drawn over a real scene in a window under SDL's dummy driver: a scene starts covered
// and fades in.
#include "screens/fading.h"

#include <gtest/gtest.h>

#include "game_data/game_manager.h"
#include "platform/base/drawing_revision.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/raster/image_pixels.h"
#include "scenes/scenes.h"
#include "screens/scene_change.h"
#include "support/engine_fixture.h"
#include "support/services_fixtures.h"

// Runs the clock of one step, as the engine does before each drawn frame.
class TimeTestAccess {
 public:
  static void Step() { Time::BeginFrame(1.0f / 120); }
};

namespace {
float Brightness(const RgbaImage& image) {
  float sum = 0;
  for (int y = 100; y < 900; y += 100) {
    for (int x = 60; x < 540; x += 120) {
      const Color c = image.At(x, y);
      sum += c.r + c.g + c.b;
    }
  }
  return sum;
}

TEST(FadingPicture, AScenesFirstFrameIsCoveredAndItFadesIn) {
  const auto owned = services_test::PictureEngine();
  Engine& engine = *owned;
  GameManager::Reset();
  GameManager::LoadSavedData();
  scenes::RegisterAll();
  ASSERT_TRUE(engine.world().LoadSceneNow(scene_names::kHome));
  engine.Step(1.0f / 60);
  const auto covered = services_test::SaveAndReadPicture("fade_covered.png");
  ASSERT_TRUE(covered);
  for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
  ASSERT_EQ(Fading::instance->alpha, 0);
  const auto shown = services_test::SaveAndReadPicture("fade_shown.png");
  ASSERT_TRUE(shown);
  EXPECT_LT(Brightness(*covered), Brightness(*shown) / 4) << "the first frame is all but black";
  Time::timeScale(1);
  GameManager::Reset();
}

// A fade on the game's time holds while the game is paused; any other fade runs on.
class FadingTest : public EngineTest {};

TEST_F(FadingTest, AFadeOnGameTimeHoldsWhilePausedAndAnyOtherRunsOn) {
  struct Case {
    bool onGameTime;
    float timeScale;
    bool moves;
  };
  for (const Case c : {Case{true, 0, false}, Case{true, 1, true}, Case{false, 0, true}}) {
    Fading& fading = SceneObject::Create("Cover").AddComponent<Fading>();
    fading.alpha = 0;
    fading.BeginFade(1, c.onGameTime);
    Time::timeScale(c.timeScale);
    fading.OnInterfaceDraw();
    EXPECT_EQ(fading.alpha > 0, c.moves)
        << "on game time " << c.onGameTime << ", time scale " << c.timeScale;
    Time::timeScale(1);
  }
}

// A moving cover asks for the next frame to be drawn (it moves once a drawn frame, however often
// that frame is drawn); at rest, in either direction, it asks for none.
TEST_F(FadingTest, TheCoverBumpsTheDrawingRevisionUntilItReachesItsEnd) {
  for (const int direction : {1, -1}) {
    SCOPED_TRACE(direction > 0 ? "fading out" : "fading in");
    Fading& fading = SceneObject::Create("Cover").AddComponent<Fading>();
    fading.alpha = direction > 0 ? 0 : 1;
    fading.BeginFade(direction);
    int draws = 0;
    for (uint64_t before = 0; draws < 1000 && !fading.AtRest(); ++draws) {
      TimeTestAccess::Step();
      before = drawing_revision::Current();
      fading.OnInterfaceDraw();
      if (!fading.AtRest()) {
        EXPECT_GT(drawing_revision::Current(), before) << "moving";
      }
      const float shown = fading.alpha;
      fading.OnInterfaceDraw();
      EXPECT_EQ(fading.alpha, shown) << "the same frame drawn again";
    }
    EXPECT_GT(draws, 10) << "the fade takes a while";
    EXPECT_EQ(fading.alpha, direction > 0 ? 1 : 0);
    const uint64_t atRest = drawing_revision::Current();
    TimeTestAccess::Step();
    fading.OnInterfaceDraw();
    EXPECT_EQ(drawing_revision::Current(), atRest) << "at rest";
  }
}
}  // namespace
