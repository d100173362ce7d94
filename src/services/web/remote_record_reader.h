#pragma once
// Reads the keys of a remote JSON record one by one, keeping the default of every key that is
// missing or of the wrong type and logging one line for it ("<record>: <path> ..."). A document
// that is no JSON object at all, or longer than kMaxDocumentBytes, logs one line and reads as
// all defaults. Arrays are read up to kMaxEntries entries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formats/json.h"

class RemoteRecordReader {
 public:
  static constexpr size_t kMaxDocumentBytes = 1u << 20;
  static constexpr size_t kMaxEntries = 64;

  explicit RemoteRecordReader(std::string record) : record_(std::move(record)) {}

  // The document's root object, or nothing (logged).
  std::optional<JsonValue> Root(std::string_view text) const;

  // Reads `key` of `object` into `out`; `path` names the object in log lines ("" for the root).
  void Int(const JsonValue& object, std::string_view path, std::string_view key,
           int32_t& out) const;
  void String(const JsonValue& object, std::string_view path, std::string_view key,
              std::string& out) const;
  std::optional<JsonValue> Object(const JsonValue& object, std::string_view path,
                                  std::string_view key) const;
  std::optional<JsonValue> Array(const JsonValue& object, std::string_view path,
                                 std::string_view key) const;
  // Whether an array entry is an object (logged and to be skipped when not).
  bool IsObjectEntry(const JsonValue& entry, std::string_view path) const;
  // How many entries of `array` to read (logged when it has more).
  size_t EntriesToRead(const JsonValue& array, std::string_view path) const;

  static std::string Join(std::string_view path, std::string_view key);

 private:
  void Fault(std::string_view path, std::string_view key, std::string_view what) const;

  std::string record_;
};
