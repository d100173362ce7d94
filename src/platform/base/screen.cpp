/*
 * Stores the screen's size and refresh rate, replacing values that are not positive with usable
 * ones.
 */
#include "platform/base/screen.h"

#include "platform/base/drawing_revision.h"

void Screen::SetSize(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  drawing_revision::Bump();
}

void Screen::SetRefreshRate(int hz) {
  refreshRate_ = hz > 0 ? hz : kUnknownRefreshRate;
}
