/*
 * Turns a JSON text into values a caller can use without checking their types itself. Root yields
 * the outermost object; Int, String, Object and Array then read from it or from objects nested in
 * it, and the path argument serves only the log lines. For arrays, EntriesToRead bounds the
 * caller's loop and IsObjectEntry screens each entry. The reader keeps nothing but the record's
 * name, so reads do not depend on each other's order.
 */
#include "services/web/remote_record_reader.h"

#include "platform/base/log.h"

// Path "shop" and key "price" give "shop.price"; at the root the empty path adds no leading dot.
std::string RemoteRecordReader::Join(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

void RemoteRecordReader::Fault(std::string_view path, std::string_view key,
                               std::string_view what) const {
  debug::LogWarning(record_ + ": " + Join(path, key) + " " + std::string(what) +
                    "; keeping the default");
}

std::optional<JsonValue> RemoteRecordReader::Root(std::string_view text) const {
  // The length is checked before parsing, so an oversized document costs no parsing work; exactly
  // 1048576 bytes still pass.
  if (text.size() > kMaxDocumentBytes) {
    debug::LogWarning(record_ + ": document of " + std::to_string(text.size()) +
                      " bytes is too long; using the defaults");
    return std::nullopt;
  }
  std::string error;
  std::optional<JsonValue> root = JsonValue::Parse(text, error);
  if (!root) {
    debug::LogWarning(record_ + ": cannot read the document (" + error + "); using the defaults");
    return std::nullopt;
  }
  if (!root->isObject()) {
    debug::LogWarning(record_ + ": the document is not an object; using the defaults");
    return std::nullopt;
  }
  return root;
}

void RemoteRecordReader::Int(const JsonValue& object, std::string_view path, std::string_view key,
                             int32_t& out) const {
  switch (object.ReadInt32(key, out)) {
    case JsonRead::kOk:
      return;
    case JsonRead::kMissing:
      return Fault(path, key, "is missing");
    case JsonRead::kWrongType:
      return Fault(path, key, "is not a whole number that fits");
  }
}

void RemoteRecordReader::String(const JsonValue& object, std::string_view path,
                                std::string_view key, std::string& out) const {
  const std::optional<JsonValue> value = object.Find(key);
  if (!value) return Fault(path, key, "is missing");
  // The text goes into a local first, so out keeps its default when AsString fails, even if that
  // call has written something.
  std::string text;
  if (!value->AsString(text)) return Fault(path, key, "is not a string");
  out = std::move(text);
}

std::optional<JsonValue> RemoteRecordReader::Object(const JsonValue& object, std::string_view path,
                                                    std::string_view key) const {
  std::optional<JsonValue> value = object.Find(key);
  if (!value) {
    Fault(path, key, "is missing");
  } else if (!value->isObject()) {
    Fault(path, key, "is not an object");
    // Without the reset the caller would receive a value of another type as if it were a found
    // object.
    value.reset();
  }
  return value;
}

std::optional<JsonValue> RemoteRecordReader::Array(const JsonValue& object, std::string_view path,
                                                   std::string_view key) const {
  std::optional<JsonValue> value;
  switch (object.ReadArray(key, value)) {
    case JsonRead::kOk:
      return value;
    case JsonRead::kMissing:
      Fault(path, key, "is missing");
      break;
    case JsonRead::kWrongType:
      Fault(path, key, "is not an array");
      break;
  }
  return std::nullopt;
}

size_t RemoteRecordReader::EntriesToRead(const JsonValue& array, std::string_view path) const {
  // 64 entries are read without a log line; 65 log one and give 64, so a loop up to this result
  // stays inside the array.
  if (array.size() <= kMaxEntries) return array.size();
  debug::LogWarning(record_ + ": " + std::string(path) + " has " + std::to_string(array.size()) +
                    " entries; reading the first " + std::to_string(kMaxEntries));
  return kMaxEntries;
}

bool RemoteRecordReader::IsObjectEntry(const JsonValue& entry, std::string_view path) const {
  if (entry.isObject()) return true;
  debug::LogWarning(record_ + ": " + std::string(path) + " is not an object; skipped");
  return false;
}
