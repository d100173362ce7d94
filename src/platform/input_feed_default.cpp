// Defaults for a build without the input module: input from the window is dropped. The input
// module's own definitions replace these at link time.

#include "platform/input_feed.h"

__attribute__((weak)) void FeedPointerDown(Vec2 /*screenPx*/) {}
__attribute__((weak)) void FeedPointerMove(Vec2 /*screenPx*/) {}
__attribute__((weak)) void FeedPointerUp(Vec2 /*screenPx*/) {}
__attribute__((weak)) void FeedBackKey() {}
