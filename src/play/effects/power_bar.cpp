/*
 * Awake finds the widget's world point, puts the marker there and empties the bar; Update then
 * changes power by the held arrow keys and redraws the fill.
 */
#include "play/effects/power_bar.h"

#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

void PowerBar::Awake() {
  rectTrans = object().GetComponent<UiRect>();
  // Needs rectTrans from the line above; without it the offset counts as zero, giving the screen's
  // centre.
  position = WorldPointUnderWidget();
  if (ballPrefaps) ballPrefaps.Instantiate(position).name("aaaaaaaa");
  power = 0;
  powerMax = 100;
  if (powerBar) powerBar->fillAmount(0);
}

void PowerBar::Update() {
  if (Input::GetKey(Key::kRight)) power += 1;
  if (Input::GetKey(Key::kLeft)) power -= 1;
  if (powerBar) powerBar->fillAmount(fill());
}

Vec3 PowerBar::WorldPointUnderWidget() const {
  const Vec2 anchored = rectTrans ? rectTrans->anchoredPosition() : Vec2{};
  // For a height of 800 and an anchored y of 100, the screen y is 800 - (400 + 100) = 300.
  const int width = Screen::width();
  const int height = Screen::height();
  // Anchored positions grow upwards; screen pixels grow downwards from the top.
  const Vec2 screen{static_cast<float>(width / 2) + anchored.x,
                    static_cast<float>(height) - (static_cast<float>(height / 2) + anchored.y)};
  const Camera* camera = Camera::main();
  return camera ? camera->ScreenToWorldPoint(screen) : Vec3{};
}
