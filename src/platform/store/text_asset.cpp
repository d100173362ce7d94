/*
 * Reads an asset whole from its path relative to the asset folder, logging the full path when that
 * yields nothing.
 */
#include "platform/store/text_asset.h"

#include "platform/base/log.h"
#include "platform/store/file_bytes.h"
#include "platform/store/paths.h"

std::optional<std::string> TextAsset::Load(const std::string& relativePath) {
  const std::string path = Paths::Asset(relativePath);
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) debug::LogError("text asset missing or unreadable: " + path);
  return text;
}
