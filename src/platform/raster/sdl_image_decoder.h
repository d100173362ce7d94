#pragma once
// Decodes image files into SDL surfaces for the window backend's textures: raster files at their
// own size, SVG art rasterised at the width asked for, taken from the raster cache when it holds
// that picture and kept there when it did not. Safe on the picture-decoding worker threads:
// nothing is logged here, the caller logs the note on the main thread. Used only inside the
// platform layer.

#include <string>

struct SDL_Surface;

struct DecodedImage {
  SDL_Surface* surface = nullptr;  // owned by the caller; nullptr when the file cannot be decoded
  std::string note;                // a line for the log, or empty
};

DecodedImage DecodeImage(const std::string& path, int width);
