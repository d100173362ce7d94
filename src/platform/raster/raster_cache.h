#pragma once
// Rasterised pictures kept in the data folder, so a later start shows its first picture without
// rasterising SVG art again. One file per (SVG text, width): named by a hash of the art's bytes
// and the width, holding a small header and the RGBA texels. A file that does not match (torn,
// damaged, another format) is ignored and written again; the folder is emptied once it holds more
// than kMaxBytes. Nothing is kept in the browser build, whose data folder is copied to the
// browser's storage at every save. Used only inside the platform layer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/raster/image_pixels.h"

namespace raster_cache {
inline constexpr size_t kMaxBytes = size_t{48} << 20;
#ifdef __EMSCRIPTEN__
inline constexpr bool kKept = false;
#else
inline constexpr bool kKept = true;
#endif

// Safe to call from the picture-decoding worker threads: nothing here logs; the caller logs the
// notes on the main thread.
struct Cached {
  std::optional<RgbaImage> image;  // the texels, when a matching file is there
  bool mismatched = false;         // a file was there but did not match: it is replaced
};
// The cached texels of `svgText` rasterised `width` texels wide, from `folder` (a Folder()).
Cached Load(const std::string& folder, const std::string& svgText, int width);
// Texels in rows of 4 bytes each (R, G, B, A), `pitch` bytes from one row to the next: a
// picture's own memory, written without a copy.
struct TexelRows {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  size_t pitch = 0;
};
// Keeps `texels` as `svgText` rasterised `width` wide in `folder` (the Folder() of when it was
// rasterised). The first failure to write into a folder gives a line to log; later ones nothing.
std::optional<std::string> Store(const std::string& folder, const std::string& svgText, int width,
                                 const TexelRows& texels);
// The folder the files live in: raster-cache/ in the data folder. Read it on the main loop (the
// data folder may change there): workers get it passed.
std::string Folder();
}  // namespace raster_cache
