/*
 * Two function-local statics hold the asset and data folders. The asset folder starts from a
 * compile-time default; the data folder starts empty, and its first read resolves it from the
 * environment and passes it to the setter, which creates it.
 */
#include "platform/store/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"

#ifndef HEXPOP_DEFAULT_ASSET_DIR
#define HEXPOP_DEFAULT_ASSET_DIR "assets"
#endif

namespace {
std::string& AssetDirValue() {
  static std::string dir = HEXPOP_DEFAULT_ASSET_DIR;
  return dir;
}
std::string& DataDirValue() {
  static std::string dir;
  return dir;
}
}  // namespace

const std::string& Paths::assetDir() {
  return AssetDirValue();
}
void Paths::assetDir(std::string dir) {
  AssetDirValue() = std::move(dir);
}

const std::string& Paths::dataDir() {
  std::string& dir = DataDirValue();
  if (dir.empty()) dataDir(DefaultDataDir());
  return dir;
}

void Paths::dataDir(std::string dir) {
  std::error_code error;
  // A failure is only logged: the path is stored all the same, and later reads return it without
  // trying again.
  std::filesystem::create_directories(dir, error);
  if (error) debug::LogError("cannot create the data folder " + dir + ": " + error.message());
  DataDirValue() = std::move(dir);
}

std::string Paths::Asset(const std::string& relative) {
  // An empty asset folder means the platform's own asset store (an Android APK), which SDL
  // reads by relative path.
  if (assetDir().empty()) return relative;
  return assetDir() + "/" + relative;
}

std::string Paths::DefaultDataDir() {
  // An empty variable counts as unset, so the lookup moves on to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/hexpop";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/hexpop";
  }
  return "hexpop-data";
}
