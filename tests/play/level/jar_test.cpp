/*
 * Checks what a jar does with a ball that falls in: it adds points to the level, shows a floating
 * number, lights its highlight for a moment and marks the ball for destruction. The fixture starts
 * a level before building the jar, since the points go to that level. Tests call OnTriggerEnter
 * directly instead of letting balls fall, so they control the frame in which each ball lands.
 */
#include "play/level/jar.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/effects/drop_ball_effect.h"
#include "play/effects/number_sprites.h"
#include "support/ball_kind_printer.h"
#include "support/level_scene.h"

namespace {
using K = BallSpriteType;

// A jar for blue balls at (1, -4) with its highlight, and a level with 1000 points for 3 stars.
class JarTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    AddLevel(1, LevelControl::kMissionClearTop, 20, 1000);
    StartLevel(1);
    SceneObject& jarObject = world().CreateObject("jar");
    jarObject.transform().position({1, -4, 0});
    jar = &jarObject.AddComponent<Jar>();
    jar->type = K::b_3;
    SceneObject& highlight = world().CreateObject("highlight", &jarObject);
    // The highlight starts switched off, so seeing it active later proves that the jar turned it
    // on.
    highlight.SetActive(false);
    jar->effect = highlight;
    jar->scoreEffectNumberPrefap = Template("number", [](SceneObject& root) {
      auto& number = root.AddComponent<NumberSprites>();
      for (int i = 0; i < NumberSprites::kSlotCount; ++i) {
        SceneObject& slot = root.world().CreateObject("slot", &root);
        slot.AddComponent<SpriteRenderer>();
        number.numbers[static_cast<size_t>(i)] = slot;
      }
    });
  }

  // The default tag is the one the jar accepts; passing another gives a ball that differs in
  // nothing but its tag.
  SceneObject& Ball(K kind, const char* tag = "DropBall") {
    SceneObject& ball = world().CreateObject("ball");
    ball.tag(tag);
    ball.AddComponent<DropBallEffect>().type(kind);
    return ball;
  }

  std::vector<NumberSprites*> Numbers() const { return All<NumberSprites>(); }

  Jar* jar = nullptr;
};
}  // namespace

TEST_F(JarTest, BallOfTheJarsKindScoresAThousandOthersFiveHundred) {
  for (const auto& [kind, points] : {std::pair{K::b_3, 1000}, std::pair{K::b_1, 500},
                                     std::pair{K::b_n, 500}, std::pair{K::b_i, 500}}) {
    const int before = level().score();
    SceneObject& ball = Ball(kind);
    jar->OnTriggerEnter(ball);
    EXPECT_EQ(level().score() - before, points);
    EXPECT_TRUE(ball.destroyPending());
    // The newest number is taken as the last in the list, since those of earlier balls may still
    // be rising.
    NumberSprites& number = *Numbers().back();
    EXPECT_EQ(number.object().name(), "number_" + std::to_string(points));
    // The number starts half a unit above the jar, which stands at y = -4.
    EXPECT_EQ(number.startPosition, (Vec3{1, -3.5f, 0}));
    Step();
  }
  EXPECT_EQ(level().tScore->text(), "2500");
}

// The balls have the jar's own kind, so only the tag can be the reason they are turned away.
TEST_F(JarTest, ObjectsNotTaggedDropBallAreIgnored) {
  for (const char* tag : {"Ball", "TargetEffect", "Untagged"}) {
    SceneObject& other = Ball(K::b_3, tag);
    jar->OnTriggerEnter(other);
    EXPECT_FALSE(other.destroyPending()) << tag;
  }
  EXPECT_EQ(level().score(), 0);
  EXPECT_TRUE(Numbers().empty());
  EXPECT_FALSE(jar->effect->activeSelf());
}

TEST_F(JarTest, TwoBallsInQuickSuccessionBothScoreAndTheHighlightGoesOutAfterTheFirst) {
  jar->OnTriggerEnter(Ball(K::b_3));
  EXPECT_TRUE(jar->effect->activeSelf());
  Step(6);  // 0.1 s later
  // The second ball lands while the highlight is still lit. It scores 500 on top of 1000 but does
  // not extend the light, which goes out 0.2 s after the first landing.
  jar->OnTriggerEnter(Ball(K::b_2));
  EXPECT_EQ(level().score(), 1500);
  Step(6);  // 0.2 s after the first landing
  EXPECT_FALSE(jar->effect->activeSelf());
}

TEST_F(JarTest, ABallTakenInTheSameStepScoresOnce) {
  // The ball is only marked for destruction by the first call and still exists for the second, so
  // the jar has to notice that it was already taken.
  SceneObject& ball = Ball(K::b_3);
  jar->OnTriggerEnter(ball);
  jar->OnTriggerEnter(ball);
  EXPECT_EQ(level().score(), 1000);
}

TEST_F(JarTest, JarPointsRaiseTheStars) {
  jar->OnTriggerEnter(Ball(K::b_1));
  EXPECT_EQ(level().star(), 1);
  // 500 of 1000 lies between the first and second thresholds and gives one star. The next ball
  // brings 1500, which passes the other two at once and fills the bar to its limit of 1.
  jar->OnTriggerEnter(Ball(K::b_3));
  EXPECT_EQ(level().star(), 3);
  EXPECT_FLOAT_EQ(level().scoreBar->fillAmount(), 1.0f);
}
