#pragma once
// Runs the game with the given options until it quits or its frame budget is spent.

#include "app/command_line.h"

int RunGame(const CommandLine& options);
