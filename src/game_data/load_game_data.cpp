/*
 * Turns the level file's XML into a table of levels keyed by id. LoadData fetches the text and
 * GenerateData parses it, passing each level element through ReadLevel. The first fault ends the
 * load, and because levels gather in a local table, the shared one changes only after every level
 * has been read.
 */
#include "game_data/load_game_data.h"

#include <optional>

#include "game_data/game_manager.h"
#include "game_data/integer_text.h"
#include "platform/base/log.h"
#include "platform/formats/utf16.h"
#include "platform/formats/xml_document.h"
#include "platform/store/text_asset.h"

namespace {
void LogLoadFailure(const std::string& reason) {
  debug::LogError("level file not loaded: " + reason);
}

// Reads an integer attribute. A missing attribute gives `absent` (nothing for a required one);
// a value that is not a 32-bit integer is logged and fails.
bool ReadAttribute(const XmlNode& element, const char* name, std::optional<int32_t> absent,
                   int32_t& out) {
  // An attribute that is present but malformed fails even when `absent` offers a default: a
  // missing timer reads as 0, while timer="abc" stops the load.
  const std::optional<std::string> text = element.Attribute(name);
  if (!text) {
    if (absent) {
      out = *absent;
      return true;
    }
    LogLoadFailure(std::string("a level lacks the attribute \"") + name + "\"");
    return false;
  }
  const std::optional<int32_t> value = ParseInt32(*text);
  if (!value) {
    LogLoadFailure(std::string("attribute \"") + name + "\" is not a 32-bit integer: \"" +
                   debug::Shortened(*text) + "\"");
    return false;
  }
  out = *value;
  return true;
}
}  // namespace

bool LoadGameData::LoadData() {
  const std::optional<std::string> text = TextAsset::Load(kResourcePath);
  if (!text) {
    LogLoadFailure(std::string("resource ") + kResourcePath + " missing");
    return false;
  }
  return GenerateData(*text);
}

bool LoadGameData::ReadLevel(const XmlNode& element, LevelDataModule& level) {
  int32_t unusedPosAppearEnd = 0;
  // The && chain stops at the first bad attribute, so one fault gives one log line. pos_appear_end
  // is required and must be a valid integer, though its value is then dropped.
  const bool attributesRead =
      ReadAttribute(element, "id", std::nullopt, level.levelId) &&
      ReadAttribute(element, "mission", std::nullopt, level.missionId) &&
      ReadAttribute(element, "pos_appear_end", std::nullopt, unusedPosAppearEnd) &&
      ReadAttribute(element, "maxscore", std::nullopt, level.maxScore) &&
      ReadAttribute(element, "bubble", 0, level.numBubble) &&
      ReadAttribute(element, "timer", 0, level.timer) &&
      ReadAttribute(element, "number_animal", 0, level.numAnimal);
  if (!attributesRead) return false;
  // Each child node becomes one board row, in document order. UTF-16 makes a cell one char16_t,
  // the unit in which level characters are converted to ball kinds.
  for (const XmlNode& row : element.ChildNodes())
    level.listLines.push_back(Utf8ToUtf16(row.InnerText()));
  return true;
}

bool LoadGameData::GenerateData(const std::string& data) {
  dataDic.clear();
  std::string error;
  const std::optional<XmlDocument> document = XmlDocument::Parse(data, error);
  if (!document) {
    LogLoadFailure("malformed XML: " + error);
    return false;
  }
  std::map<int32_t, LevelDataModule> table;
  for (const XmlNode& element : document->ElementsByTagName("level")) {
    LevelDataModule level;
    if (!ReadLevel(element, level)) return false;
    const int32_t id = level.levelId;
    // emplace never replaces an entry, so a repeated id shows as false here instead of one level
    // silently hiding another. The id was copied beforehand because `level` may be moved from by
    // now.
    if (!table.emplace(id, std::move(level)).second) {
      LogLoadFailure("two levels have the id " + std::to_string(id));
      return false;
    }
  }
  dataDic = std::move(table);
  // This is a copy, so the loader's table and the published one are independent afterwards.
  GameManager::dataDic = dataDic;
  return true;
}
