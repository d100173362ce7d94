/*
 * Checks how fed pointer and back key events become the state that game code polls, and how screen
 * pixels turn into world points. Feeding only queues an event; the next Step applies it, so each
 * test feeds, steps and then reads. The down, up and back key flags hold for that one frame, while
 * the held state and the positions last beyond it.
 */
#include "platform/input/input.h"

#include "platform/render/screen_to_world.h"
#include "support/engine_fixture.h"

namespace {
using InputTest = EngineTest;

TEST_F(InputTest, PointerEventsTakeEffectAtTheNextFrameAndFlagsLastOneFrame) {
  Input::FeedPointerDown({100, 200});
  EXPECT_FALSE(Input::GetPointer());
  Step();
  EXPECT_TRUE(Input::GetPointer());
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_FALSE(Input::GetPointerUp());
  EXPECT_EQ(Input::pointerPosition(), Vec2(100, 200));

  Input::FeedPointerMove({150, 250});
  Step();
  EXPECT_TRUE(Input::GetPointer());
  EXPECT_FALSE(Input::GetPointerDown());
  EXPECT_EQ(Input::pointerPosition(), Vec2(150, 250));
  // The press position stays where the press began while the pointer position follows the moves.
  EXPECT_EQ(Input::pressPosition(), Vec2(100, 200));

  Input::FeedPointerUp({160, 260});
  Step();
  EXPECT_FALSE(Input::GetPointer());
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_EQ(Input::pointerPosition(), Vec2(160, 260));
  Step();
  EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(InputTest, TapWithinOneFrameIsBothPressAndReleaseAndRepeatedEventsAreIgnored) {
  Input::FeedPointerUp({1, 1});  // not held: no release
  Step();
  EXPECT_FALSE(Input::GetPointerUp());

  Input::FeedPointerDown({10, 10});
  Input::FeedPointerDown({20, 20});  // touch and its mouse echo: one press, then a move
  Input::FeedPointerUp({30, 30});
  Step();
  EXPECT_TRUE(Input::GetPointerDown());
  EXPECT_TRUE(Input::GetPointerUp());
  EXPECT_FALSE(Input::GetPointer());
  // The second down does not restart the press, so the press position is still that of the first;
  // the pointer ends where it was released.
  EXPECT_EQ(Input::pressPosition(), Vec2(10, 10));
  EXPECT_EQ(Input::pointerPosition(), Vec2(30, 30));
}

TEST_F(InputTest, BackKeyCountsForOneFrame) {
  Input::FeedBackKey();
  EXPECT_FALSE(Input::GetBackKeyDown());
  Step();
  EXPECT_TRUE(Input::GetBackKeyDown());
  Step();
  EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST_F(InputTest, AConsumedBackKeyIsNotSeenForTheRestOfTheFrame) {
  Input::FeedBackKey();
  Step();
  ASSERT_TRUE(Input::GetBackKeyDown());
  Input::ConsumeBackKey();
  EXPECT_FALSE(Input::GetBackKeyDown());
  Input::FeedBackKey();
  Step();
  EXPECT_TRUE(Input::GetBackKeyDown()) << "the next press counts again";
}

TEST(ScreenToWorldTest, DefaultViewIsA540By960ScreenShowing52UnitsAboveAndBelow) {
  struct Case {
    Vec2 screen;
    Vec2 world;
  };
  // 960 pixels show 10.4 units, about 92.3 pixels each, so half the width, 270 pixels, is 2.925
  // units. Screen y grows downwards and world y upwards, hence the opposite signs.
  const Case cases[] = {
      {{270, 480}, {0, 0}}, {{0, 0}, {-2.925f, 5.2f}}, {{540, 960}, {2.925f, -5.2f}}};
  for (const Case& c : cases) {
    const Vec2 world = ScreenToWorld::Convert(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-5f);
    EXPECT_NEAR(world.y, c.world.y, 1e-5f);
  }
  ScreenToWorld::Set([](Vec2 screen) { return screen * 2; });
  EXPECT_EQ(ScreenToWorld::Convert({1, 2}), Vec2(2, 4));
  // The conversion is shared by the whole process; null brings back the default view, which later
  // tests would otherwise miss.
  ScreenToWorld::Set(nullptr);
  EXPECT_EQ(ScreenToWorld::Convert({270, 480}), Vec2(0, 0));
}
}  // namespace
