#include "platform/raster/raster_cache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/store/paths.h"

namespace raster_cache {
std::string Folder() {
  return Paths::dataDir() + "/raster-cache";
}

#ifdef __EMSCRIPTEN__
Cached Load(const std::string&, const std::string&, int) {
  return {};
}
std::optional<std::string> Store(const std::string&, const std::string&, int, const TexelRows&) {
  return std::nullopt;
}
#else
namespace {
namespace fs = std::filesystem;

constexpr char kMagic[8] = {'H', 'X', 'R', 'A', 'S', 'T', '1', '\n'};
constexpr size_t kHeaderBytes = sizeof kMagic + 8;  // magic, width and height (4 bytes each)
constexpr int kLargestSide = 8192;

// FNV-1a over the art's bytes: the name changes whenever the art does.
uint64_t HashOf(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string FileOf(const std::string& folder, const std::string& svgText, int width) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%zu-%d.rgba",
                static_cast<unsigned long long>(HashOf(svgText)), svgText.size(), width);
  return folder + "/" + name;
}

void PutUint32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

uint32_t GetUint32(const char* in, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  }
  return value;
}

// Bytes in the folder's files.
uintmax_t FolderBytes(const std::string& folder) {
  std::error_code error;
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) bytes += entry.file_size(error);
  }
  return bytes;
}

// The folder whose failure to write was last noted (the data folder changes only in tests).
std::mutex g_notedMutex;
std::string g_notedFolder;
}  // namespace

Cached Load(const std::string& folder, const std::string& svgText, int width) {
  const std::string path = FileOf(folder, svgText, width);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return {};
  // The texels are read straight into the picture: a kept copy is in memory once.
  std::ifstream in(path, std::ios::binary);
  char header[kHeaderBytes];
  const bool headed =
      in.read(header, kHeaderBytes) && std::memcmp(header, kMagic, sizeof kMagic) == 0;
  const uint32_t w = headed ? GetUint32(header, sizeof kMagic) : 0;
  const uint32_t h = headed ? GetUint32(header, sizeof kMagic + 4) : 0;
  const uintmax_t bytes = fs::file_size(path, error);
  // The rasteriser may make a picture a texel wider than asked (it rounds the scale up), so the
  // width kept is the one it made, not the one asked for, which the file's name holds.
  if (!headed || w == 0 || w > kLargestSide || h == 0 || h > kLargestSide || error ||
      bytes != kHeaderBytes + uintmax_t{w} * h * 4) {
    return {std::nullopt, true};
  }
  RgbaImage image;
  image.width = static_cast<int>(w);
  image.height = static_cast<int>(h);
  image.pixels.resize(size_t{w} * h * 4);
  if (!in.read(reinterpret_cast<char*>(image.pixels.data()),
               static_cast<std::streamsize>(image.pixels.size()))) {
    return {std::nullopt, true};
  }
  return {std::move(image), false};
}

std::optional<std::string> Store(const std::string& folder, const std::string& svgText, int width,
                                 const TexelRows& texels) {
  std::error_code ignored;
  if (FolderBytes(folder) > kMaxBytes) fs::remove_all(folder, ignored);
  fs::create_directories(folder, ignored);
  const std::string path = FileOf(folder, svgText, width);
  // Written aside and renamed into place: a reader sees a whole file or none.
  const std::string partial =
      path + ".part-" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  std::string header(kMagic, sizeof kMagic);
  PutUint32(header, static_cast<uint32_t>(texels.width));
  PutUint32(header, static_cast<uint32_t>(texels.height));
  bool written = false;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    const auto row = static_cast<std::streamsize>(texels.width) * 4;
    for (int y = 0; y < texels.height && out; ++y) {
      out.write(
          reinterpret_cast<const char*>(texels.pixels + static_cast<size_t>(y) * texels.pitch),
          row);
    }
    out.close();
    written = static_cast<bool>(out);
  }
  std::error_code error;
  if (written) fs::rename(partial, path, error);
  if (written && !error) return std::nullopt;
  fs::remove(partial, ignored);
  const std::lock_guard<std::mutex> lock(g_notedMutex);
  if (g_notedFolder == folder) return std::nullopt;
  g_notedFolder = folder;
  return "raster cache: cannot write " + path + "; pictures are rasterised at every start";
}
#endif
}  // namespace raster_cache
