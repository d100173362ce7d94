#pragma once
// Copies an SDL surface of any pixel format into plain RGBA pixels. For platform source files.

#include <optional>

#include "platform/raster/image_pixels.h"

struct SDL_Surface;

// Nothing (logged) when the surface is null or cannot be converted.
std::optional<RgbaImage> SurfacePixels(SDL_Surface* surface);
