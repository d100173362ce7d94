#include "platform/text_asset.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/paths.h"

std::optional<std::string> TextAsset::Load(const std::string& relativePath) {
  const std::string path = Paths::Asset(relativePath);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    debug::LogError("text asset missing: " + path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    debug::LogError("text asset unreadable: " + path);
    return std::nullopt;
  }
  return text.str();
}
