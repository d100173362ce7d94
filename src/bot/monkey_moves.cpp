/*
 * Builds each move as one line of text: the frame number, a word for the move, then its arguments,
 * with pointer positions passed through Fractions first.
 */
#include "bot/monkey_moves.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/screen.h"

namespace monkey_moves {
namespace {
// Divides by the current screen size and clamps, so a point off the screen ends on its edge: on a
// width of 540, x = 270 gives 0.5000 and x = -5 gives 0.0000.
std::string Fractions(Vec2 at) {
  const float x = std::clamp(at.x / static_cast<float>(Screen::width()), 0.0f, 1.0f);
  const float y = std::clamp(at.y / static_cast<float>(Screen::height()), 0.0f, 1.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%.4f %.4f", x, y);
  return text;
}
}  // namespace

std::string Tap(int64_t frame, Vec2 at) {
  return std::to_string(frame) + " tap " + Fractions(at);
}

std::string Drag(int64_t frame, Vec2 from, Vec2 to, int frames) {
  return std::to_string(frame) + " drag " + Fractions(from) + " " + Fractions(to) + " " +
         std::to_string(frames);
}

std::string Back(int64_t frame) {
  return std::to_string(frame) + " back";
}

std::string Focus(int64_t frame, bool focused) {
  return std::to_string(frame) + " focus " + (focused ? "in" : "out");
}

std::string Resize(int64_t frame, int width, int height) {
  return std::to_string(frame) + " resize " + std::to_string(width) + " " + std::to_string(height);
}

}  // namespace monkey_moves
