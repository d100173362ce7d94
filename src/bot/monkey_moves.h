#pragma once
// The monkey's moves written as lines of the game's input script (see app/input_script.h), so a
// run can be played again exactly with `--input`. Positions are screen pixels here and become
// fractions of the screen in the line.

#include <cstdint>
#include <string>

#include "platform/base/math.h"

namespace monkey_moves {

std::string Tap(int64_t frame, Vec2 at);
// Press at `from`, move to `to` over `frames` frames, release there (a shot holds still: from ==
// to).
std::string Drag(int64_t frame, Vec2 from, Vec2 to, int frames);
std::string Back(int64_t frame);
std::string Focus(int64_t frame, bool focused);
std::string Resize(int64_t frame, int width, int height);

}  // namespace monkey_moves
