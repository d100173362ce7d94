/*
 * Checks the effects that fly to the level's display: mission targets that raise the counter on
 * arrival, and the star that lights its slot. A target pops up on game time, then flies for a
 * random time that a freeze does not stop, and counts once it arrives. The fixture runs a rescue
 * level and makes targets from a template whose mission id may differ from the level's. Handles
 * tell when an effect has removed itself.
 */
#include "play/effects/target_effect.h"

#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/effects/get_star_effect.h"
#include "support/ball_kind_printer.h"
#include "support/level_scene.h"

namespace {
class TargetEffectTest : public LevelSceneTest {
 protected:
  LevelControl& StartRescue() {
    AddLevel(1, LevelControl::kMissionRescueBirds);
    return StartLevel(1);
  }

  Template TargetTemplate(int mission) {
    return Template("target", [mission](SceneObject& root) {
      root.tag("TargetEffect");
      root.AddComponent<SpriteRenderer>();
      root.AddComponent<TargetEffect>().missionId = mission;
    });
  }

  // Frames from the effect's creation until it is gone.
  int FramesToArrive(const Template& target) {
    Handle<SceneObject> effect(target.Instantiate({1, -2, 0}, 0));
    int frames = 0;
    // The limit ends the loop for an effect that does not go away; the count of 1000 then fails
    // the flight-time checks.
    while (effect && frames < 1000) {
      Step();
      ++frames;
    }
    return frames;
  }
};

constexpr int kPopUpFrames = 24;  // 0.2 s + 0.1 s + 0.1 s at 60 fps
}  // namespace

TEST_F(TargetEffectTest, ArrivalAddsOneExceptForTheTimedMissionsTemplate) {
  LevelControl& lc = StartRescue();
  // The level stays a bird rescue throughout; only the effect's own mission id varies. Three of
  // the four add one, hence 3/5 at the end.
  for (const auto& [mission, added] :
       {std::pair{2, 1}, std::pair{1, 1}, std::pair{4, 1}, std::pair{5, 0}}) {
    const int before = lc.targetValue();
    FramesToArrive(TargetTemplate(mission));
    EXPECT_EQ(lc.targetValue() - before, added) << "mission " << mission;
  }
  EXPECT_EQ(lc.tTargetValue->text(), "3/5");
}

TEST_F(TargetEffectTest, BirdsAndDragonsFlyOneToTwoSecondsOthersHalfToOne) {
  StartRescue();
  for (const auto& [mission, shortest, longest] :
       {std::tuple{2, 60, 120}, std::tuple{4, 60, 120}, std::tuple{1, 30, 60}}) {
    int fastest = 1000;
    int slowest = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      Random::Seed(seed);
      // What is left after taking off the pop-up and one extra frame is the flight alone, so it
      // can be compared with whole seconds of 60 frames.
      const int flight = FramesToArrive(TargetTemplate(mission)) - kPopUpFrames - 1;
      fastest = std::min(fastest, flight);
      slowest = std::max(slowest, flight);
    }
    EXPECT_GE(fastest, shortest) << "mission " << mission;
    EXPECT_LE(slowest, longest + 1) << "mission " << mission;
    // The spread over 30 seeds must exceed a third of the range, more than 20 frames for 60 to
    // 120, so a fixed flight time inside the limits fails.
    EXPECT_GT(slowest - fastest, (longest - shortest) / 3) << "mission " << mission;
  }
}

TEST_F(TargetEffectTest, PopUpStopsWhileFrozenButAFlightUnderWayGoesOn) {
  LevelControl& lc = StartRescue();
  Handle<SceneObject> popping(TargetTemplate(2).Instantiate({1, -2, 0}, 0));
  Step(5);
  const Vec3 scale = popping->transform().localScale();
  Time::timeScale(0);
  Step(60);
  EXPECT_EQ(popping->transform().localScale(), scale);
  Time::timeScale(1);
  // With the five frames before the freeze this makes 39 running frames, past the 24 of the pop-up
  // and well short of landing, as a flight takes at least 60.
  Step(kPopUpFrames + 10);  // popped up and flying
  const Vec3 inFlight = popping->transform().position();
  Time::timeScale(0);
  Step(10);
  EXPECT_NE(popping->transform().position(), inFlight);
  // The longest flight is about 120 frames, so 200 are enough for it to land and count while the
  // game is still frozen.
  Step(200);
  EXPECT_FALSE(popping);
  EXPECT_EQ(lc.targetValue(), 1);
}

TEST_F(TargetEffectTest, ABirdFlapsThroughItsFramesStartingWithTheSecond) {
  using K = BallSpriteType;
  for (K kind : {K::b_b1, K::b_b2, K::b_b3, K::b_b4, K::b_b5}) {
    BallSpriteDefine::ballSpriteDic[kind] =
        TestSprite(std::string(BallSpriteDefine::TypeName(kind)));
  }
  StartRescue();
  SceneObject& bird = TargetTemplate(2).Instantiate({}, 0);
  auto& effect = *bird.GetComponent<TargetEffect>();
  effect.type(BallSpriteType::b_b4);
  const auto* render = bird.GetComponent<SpriteRenderer>();
  // The first sprite is recorded before any frame has run. It is b_b2 although the type was set to
  // b_b4, so the type does not choose where the flapping starts.
  std::vector<const Sprite*> shown{render->sprite()};
  for (int i = 0; i < 5; ++i) {
    Step(6);
    shown.push_back(render->sprite());
  }
  const std::vector<K> cycle{K::b_b2, K::b_b3, K::b_b4, K::b_b5, K::b_b1, K::b_b2};
  for (size_t i = 0; i < cycle.size(); ++i) {
    EXPECT_EQ(shown[i], BallSpriteDefine::ballSpriteDic[cycle[i]]) << "frame " << i;
  }
  // The dictionary is static and outlives the test, so the entries made here are taken out again.
  BallSpriteDefine::ballSpriteDic.clear();
}

// The flying star grows and settles on real time and the fixed step, so it does that while the
// game is frozen; only its wait before leaving needs game time.
TEST_F(TargetEffectTest, FlyingStarWaitsForGameTimeOnlyBeforeLeaving) {
  AddLevel(1, LevelControl::kMissionClearTop, 20, 1000);
  LevelControl& lc = StartLevel(1);
  Time::timeScale(0);
  // 300 of 1000 passes the first star threshold only, so there is exactly one effect to fetch.
  lc.score(300);
  Handle<SceneObject> star(All<GetStarEffect>().at(0)->object());
  Step(40);
  EXPECT_NEAR(star->transform().localScale().x, 1.7f, 1e-4f);
  EXPECT_EQ(star->transform().position(), (Vec3{}));
  Time::timeScale(1);
  // The wait of the first star is 0.2 s, or 12 frames of game time; the 13th sees it on its way.
  Step(13);
  EXPECT_NE(star->transform().position(), (Vec3{}));
  Time::timeScale(0);
  Step(50 + 16);  // the flight (50 fixed steps) and the pulse go on while frozen
  EXPECT_FALSE(star);
  EXPECT_TRUE(starSlot(0).activeSelf());
}
