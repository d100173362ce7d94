/*
 * Joins the name to the asset folder and returns the file's bytes, or logs the path and returns
 * nullopt.
 */
#include "platform/text_asset.h"

#include "platform/file_bytes.h"
#include "platform/log.h"
#include "platform/paths.h"

std::optional<std::string> TextAsset::Load(const std::string& relativePath) {
  const std::string path = Paths::Asset(relativePath);
  std::optional<std::string> text = ReadFileBytes(path);
  if (!text) debug::LogError("text asset missing or unreadable: " + path);
  return text;
}
