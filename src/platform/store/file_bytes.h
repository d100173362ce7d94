#pragma once
// Reads a file's bytes through SDL, which also reaches files packed inside an Android APK.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

// No asset or saved file of the game comes near this; a larger one is damaged or not ours.
inline constexpr size_t kLargestWholeFile = 64 * 1024 * 1024;

// False when the file system knows `path` as something other than a regular file (a folder, a
// FIFO, a device: opening those blocks, reports an absurd size or crashes the decoders) or as a
// file larger than kLargestWholeFile (decoders read pictures and fonts whole). A path it does
// not know is left to SDL, which also finds assets packed inside an Android APK. Every reader of
// an asset (text, picture, sound, font) asks this before it opens the path.
bool MayOpenAsFile(const std::string& path);

// At most `maxBytes` bytes from the start of the file; empty when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         size_t maxBytes = std::numeric_limits<size_t>::max());
// The whole file; empty when it cannot be opened or read, or holds more than `limit` bytes.
std::optional<std::string> ReadWholeFile(const std::string& path, size_t limit = kLargestWholeFile);
