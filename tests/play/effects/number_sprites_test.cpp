/*
 * Checks the floating score number: which digits it shows, how it is centred, and how it rises,
 * fades and removes itself. The fixture prepares ten digit sprites and a template with the slots,
 * and Show makes one number from it. Layout is checked straight after Show with no frame in
 * between, while the motion tests step through the number's one second of game time.
 */
#include "play/effects/number_sprites.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "support/level_scene.h"

namespace {
// A score number: four digit slots 0.3 apart under the root, as the play scene builds it.
class NumberSpritesTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    // The sprite for digit d sits at index d, which lets the layout test look up a character with
    // text[i] - '0'. The array is filled before the template that hands it on.
    for (int d = 0; d < 10; ++d)
      digits[static_cast<size_t>(d)] = TestSprite("digit" + std::to_string(d));
    numberTemplate = Template("number", [this](SceneObject& root) {
      auto& number = root.AddComponent<NumberSprites>();
      number.sprNumber = digits;
      for (int i = 0; i < NumberSprites::kSlotCount; ++i) {
        SceneObject& slot = root.world().CreateObject("slot" + std::to_string(i), &root);
        slot.transform().localPosition({0.3f * static_cast<float>(i), 0, 0});
        // Blue is 0.5 rather than 1 so that the fade test can tell a change of alpha alone from a
        // reset of the whole colour.
        slot.AddComponent<SpriteRenderer>().color({1, 1, 0.5f, 1});
        number.numbers[static_cast<size_t>(i)] = slot;
      }
    });
  }

  // The start position is set before the value, because the callers expect the number to be
  // centred on it as soon as this returns.
  NumberSprites& Show(int value, Vec3 start) {
    auto& number = *numberTemplate.Instantiate().GetComponent<NumberSprites>();
    number.startPosition = start;
    number.number(value);
    return number;
  }

  std::array<const Sprite*, 10> digits{};
  Template numberTemplate;
};

// The offset moves the root left by half the width between the first and last shown slot: 0.3 ×
// (shown - 1) / 2. Four digits give 0.45, two give 0.15 and one gives 0.
struct LayoutCase {
  int value;
  int shown;
  float offset;
};
}  // namespace

TEST_F(NumberSpritesTest, DigitsAreShownInSlotsAndCentredOnTheStart) {
  const Vec3 start{1, 2, 0};
  for (const LayoutCase& c : {LayoutCase{1000, 4, -0.45f}, LayoutCase{15, 2, -0.15f},
                              LayoutCase{7, 1, 0.0f}, LayoutCase{500, 3, -0.3f}}) {
    SCOPED_TRACE(c.value);
    NumberSprites& number = Show(c.value, start);
    EXPECT_EQ(number.object().name(), "number_" + std::to_string(c.value));
    EXPECT_NEAR(number.transform().position().x, start.x + c.offset, 1e-5f);
    EXPECT_NEAR(number.transform().position().y, start.y, 1e-5f);
    const std::string text = std::to_string(c.value);
    for (int i = 0; i < NumberSprites::kSlotCount; ++i) {
      SceneObject& slot = *number.numbers[static_cast<size_t>(i)];
      // Digits fill the slots from the left and the rest are switched off: 15 uses slots 0 and 1
      // and leaves 2 and 3 inactive.
      EXPECT_EQ(slot.activeSelf(), i < c.shown) << "slot " << i;
      if (i < c.shown) {
        EXPECT_EQ(slot.GetComponent<SpriteRenderer>()->sprite(),
                  digits[static_cast<size_t>(text[static_cast<size_t>(i)] - '0')]);
      }
    }
  }
}

TEST_F(NumberSpritesTest, ANegativeNumberIsHidden) {
  NumberSprites& number = Show(-5, {});
  EXPECT_FALSE(number.object().activeSelf());
}

TEST_F(NumberSpritesTest, RisesOneUnitFadingAndIsGoneAfterOneSecond) {
  NumberSprites& number = Show(15, {0, 0, 0});
  Handle<SceneObject> object(number.object());
  const Vec3 start = number.transform().position();
  Step(31);  // the rise starts before the number's first frame
  ASSERT_TRUE(object);
  EXPECT_NEAR(object->transform().position().y - start.y, 0.5f, 0.02f);
  EXPECT_NEAR(number.numbers[0]->GetComponent<SpriteRenderer>()->color().a, 0.5f, 0.02f);
  EXPECT_EQ(number.numbers[0]->GetComponent<SpriteRenderer>()->color().b, 0.5f);
  // This makes 59 frames, just short of a second, so the number must still exist; two more take it
  // past the end.
  Step(28);
  EXPECT_TRUE(object);
  EXPECT_LT(object->transform().position().y - start.y, 1.0f);
  Step(2);
  EXPECT_FALSE(object);
}

TEST_F(NumberSpritesTest, StaysPutWhileTheGameIsFrozen) {
  NumberSprites& number = Show(15, {0, 0, 0});
  Handle<SceneObject> object(number.object());
  Step(10);
  const float y = number.transform().position().y;
  Time::timeScale(0);
  // Two seconds, twice the number's whole life, so it would be gone if it ran on real time.
  Step(120);
  ASSERT_TRUE(object);
  EXPECT_EQ(number.transform().position().y, y);
  Time::timeScale(1);
  Step(60);
  EXPECT_FALSE(object);
}
