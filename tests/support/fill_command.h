#pragma once
// A recorded fill call, for tests of the damage found between frames and of the backdrop.

#include "platform/raster/display_list.h"

// A filled rectangle covering `bounds` in a grey of `shade`, `alpha` opaque.
inline DrawCommand FillCommand(PixelRect bounds, float shade, float alpha) {
  DrawCommand call;
  call.kind = DrawCommand::Kind::kFill;
  call.rect = {static_cast<float>(bounds.x), static_cast<float>(bounds.y),
               static_cast<float>(bounds.width), static_cast<float>(bounds.height)};
  call.color = {shade, shade, shade, alpha};
  call.bounds = bounds;
  return call;
}
