#pragma once
// Where the window backend hands pointer and key input to the input state: positions in screen
// pixels (origin top-left, y down). Mouse and touch both arrive as one pointer. The input module
// defines these; weak no-op defaults keep a build without it linking.

#include "platform/math.h"

void FeedPointerDown(Vec2 screenPx);
void FeedPointerMove(Vec2 screenPx);
void FeedPointerUp(Vec2 screenPx);
void FeedBackKey();
