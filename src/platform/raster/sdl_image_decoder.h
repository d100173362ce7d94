#pragma once
// Decodes image files into SDL surfaces for the window backend's textures: raster files at their
// own size, SVG art rasterised at the width asked for, taken from the raster cache when it holds
// that picture, else handed back with the writing of the copy to keep, so the picture is drawn
// before its copy is written. A picture's texels are in memory once: a kept copy is read straight
// into the surface, and the writing of a new one reads the surface itself. Safe on the
// picture-decoding worker threads: nothing is logged here, the caller logs the note on the main
// thread. Used only inside the platform layer.

#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

struct DecodedImage {
  // nullptr when the file cannot be decoded; shared with `keep` until the copy is written.
  std::shared_ptr<SDL_Surface> surface;
  std::string note;  // a line for the log, or empty
  // Writes the rasterised picture into the raster cache (empty when there is nothing to keep);
  // run apart from drawing, it returns a line to log or an empty text.
  std::function<std::string()> keep;
};

// Safe on a worker thread: `cacheFolder` is the raster cache's folder, read on the main loop.
DecodedImage DecodeImage(const std::string& path, int width, const std::string& cacheFolder);
// Decodes and runs the keeping at once (where nothing waits for the picture).
DecodedImage DecodeAndKeepImage(const std::string& path, int width);
