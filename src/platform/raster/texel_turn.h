#pragma once
// Turns a picture's texels exactly as SDL's software renderer turns a picture it draws (about a
// centre, bilinear or nearest, into the box that holds the turned picture), for the kept turned
// copies: made here, a copy holds the very texels SDL would have drawn, for a fraction of SDL's
// cost (with blending off, SDL turns the picture and a mask of it and blits three times).
// Texels are 32 bits, 8 a channel in any order. Used only inside the platform layer.

#include <cstdint>

struct TexelTurn {
  double degrees = 0;  // clockwise on the screen
  // The centre of the turn, in pixels from the picture's top-left corner.
  float centerX = 0;
  float centerY = 0;
  bool smooth = true;  // bilinear (SDL's linear scale mode), else the nearest texel
};

// Whether TurnTexels turns by `degrees` as SDL does: not for whole quarter turns, which SDL copies
// by another path.
bool TurnsLikeSdl(double degrees);

// `texels` (`width` x `height`, row after row) turned by `turn` and drawn with the picture's
// top-left corner at (`originX`, `originY`) of `out` (`outWidth` x `outHeight`, row after row),
// which holds zeros: texels the turned picture does not reach stay zero, as SDL leaves them.
void TurnTexels(const uint32_t* texels, int width, int height, const TexelTurn& turn, int originX,
                int originY, uint32_t* out, int outWidth, int outHeight);
