#pragma once
// Turns an SDL surface (e.g. text drawn by SDL_ttf) into a texture of a draw target. For use by
// platform source files only.

#include <memory>

#include "platform/render/draw_target.h"

struct SDL_Surface;

// Any pixel format; the surface stays owned by the caller. Returns nullptr on failure (logged).
std::unique_ptr<Texture> TextureFromSurface(DrawTarget& target, SDL_Surface* surface);
