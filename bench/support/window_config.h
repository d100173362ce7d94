#pragma once
// An engine with a real (SDL dummy-driver) window of `width` x `height` and the software
// renderer, its data in a fresh benchmark folder: what the drawing benchmarks measure on.

#include "platform/core/engine.h"

EngineConfig BenchWindowConfig(int width, int height);
