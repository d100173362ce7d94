/*
 * Exercises a Button through simulated pointer input: the fixture builds one button with an Image,
 * counts its clicks, and runs a frame before a test sends input. Pressing tints the image, and a
 * click counts when press and release both land on the button while it stays interactable. The
 * tests also cover overlap, listener changes during a click, and whether the pointer counts as
 * over the interface.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "support/ui_fixture.h"

namespace {

// A 200 x 100 button in the middle of a 540 x 960 window: screen {220, 455, 100, 50}.
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    SceneObject& object = ui.AddRect("bPlay", {}, {200, 100}).object();
    image = &object.AddComponent<Image>();
    button = &object.AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
    ui.Frame();
  }

  UiFixture ui;
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  // The middle of the window, 540 / 2 and 960 / 2, which lies within 220 to 320 across and 455 to
  // 505 down. The other point falls outside both ranges.
  const Vec2 inside{270, 480};
  const Vec2 outside{50, 50};
};

TEST_F(ButtonTest, PressAndReleaseInsideRunsEveryListenerOnce) {
  int second = 0;
  button->AddListener([&] { ++second; });
  ui.PointerDown(inside);
  EXPECT_EQ(clicks, 0) << "a press counts at its release";
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(image->tint(), button->pressedTint());
  ui.PointerUp(inside);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(image->tint(), Color{});
  EXPECT_EQ(EventSystem::currentSelected(), &button->object());
}

TEST_F(ButtonTest, ReleaseOutsideOrMissOrNotInteractableDoesNothing) {
  ui.PointerDown(inside);
  ui.PointerHeld(outside);
  ui.PointerUp(outside);
  EXPECT_EQ(clicks, 0) << "released outside";

  ui.PointerDown(outside);
  ui.PointerUp(inside);
  EXPECT_EQ(clicks, 0) << "pressed outside";

  button->interactable(false);
  EXPECT_EQ(image->tint(), button->disabledTint());
  ui.Tap(inside);
  EXPECT_EQ(clicks, 0) << "not interactable";

  button->interactable(true);
  ui.Tap(inside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, BecomingNonInteractableDuringAPressCancelsIt) {
  ui.PointerDown(inside);
  // Switching off drops the press at once. Switching back on before the release does not bring it
  // back, so the button is usable again but has no click to finish.
  button->interactable(false);
  button->interactable(true);
  ui.PointerUp(inside);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, OnlyTheTopmostOfOverlappingButtonsIsPressed) {
  // Made after bPlay on the same rectangle, so it lies on top and takes the press.
  SceneObject& cover = ui.AddRect("cover", {}, {200, 100}).object();
  int coverClicks = 0;
  cover.AddComponent<Button>().AddListener([&] { ++coverClicks; });
  ui.Tap(inside);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(clicks, 0);

  cover.SetActive(false);
  ui.Tap(inside);
  EXPECT_EQ(clicks, 1) << "an inactive widget takes no presses";
}

TEST_F(ButtonTest, ThePointerCountsAsOverTheInterfaceForAPressThatBeganOnIt) {
  ui.PointerHeld(outside);
  EXPECT_FALSE(EventSystem::IsPointerOverUi());
  ui.PointerHeld(inside);
  EXPECT_TRUE(EventSystem::IsPointerOverUi()) << "hovering a button";

  ui.PointerDown(inside);
  ui.PointerHeld(outside);
  EXPECT_TRUE(EventSystem::IsPointerOverUi()) << "a press that began on the button";
  ui.PointerUp(outside);
  EXPECT_TRUE(EventSystem::IsPointerOverUi()) << "the frame of its release";
  ui.PointerHeld(outside);
  EXPECT_FALSE(EventSystem::IsPointerOverUi());

  ui.PointerDown(outside);
  EXPECT_FALSE(EventSystem::IsPointerOverUi()) << "a press on the world";
}

TEST_F(ButtonTest, AListenerMayClearTheListenersWhileTheyRun) {
  // Drops the fixture's own listener, so runs counts just the two added below.
  button->RemoveAllListeners();
  int runs = 0;
  button->AddListener([&] {
    ++runs;
    button->RemoveAllListeners();
  });
  button->AddListener([&] { ++runs; });
  ui.Tap(inside);
  EXPECT_EQ(runs, 2) << "the press runs the listeners it started with";
  ui.Tap(inside);
  EXPECT_EQ(runs, 2);
}

}  // namespace
