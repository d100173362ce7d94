/*
 * Compares the screen size on each update with the last one seen, starting from the size at Start,
 * and calls `relayout` when it differs.
 */
#include "scenes/relayout_on_resize.h"

#include "platform/base/log.h"
#include "platform/base/screen.h"

void RelayoutOnResize::Start() {
  width_ = Screen::width();
  height_ = Screen::height();
}

void RelayoutOnResize::Update() {
  if (Screen::width() == width_ && Screen::height() == height_) return;
  width_ = Screen::width();
  height_ = Screen::height();
  debug::Log("screen resized to " + std::to_string(width_) + "x" + std::to_string(height_));
  if (relayout) relayout();
}
