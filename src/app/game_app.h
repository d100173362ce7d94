#pragma once
// Runs the game with the given options until it quits or its frame budget is spent (in a
// browser it returns at once and the browser runs the frames, see platform/core/frame_loop.h).

#include "app/command_line.h"

int RunGame(const CommandLine& options);
