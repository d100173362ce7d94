#pragma once
// Where the window backend hands pointer and key input to the input state: positions in screen
// pixels (origin top-left, y down). Mouse and touch both arrive as one pointer. Defined with
// Input (input.cpp); the events take effect at the next frame's input stage.

#include "platform/math.h"

void FeedPointerDown(Vec2 screenPx);
void FeedPointerMove(Vec2 screenPx);
void FeedPointerUp(Vec2 screenPx);
void FeedBackKey();
