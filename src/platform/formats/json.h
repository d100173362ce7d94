#pragma once
// JSON records read from outside (the save record, remote documents): a parser with typed
// getters that say whether a key was missing or of the wrong type. The text is read into a flat
// tree (json_tree.h), so parsing takes time linear in the size of the text however many keys an
// object has; what the game writes goes through JsonBuilder (json_builder.h), which keeps the
// order keys were set in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// How reading one key of an object went. A key holding null counts as missing.
enum class JsonRead { kOk, kMissing, kWrongType };

// A parsed JSON value, or a view of one part of a parsed tree. Copies share the tree.
class JsonValue {
 public:
  // Parses `text`, all of it: on malformed JSON (a NUL byte anywhere included) returns nothing
  // and puts the reason in `error`.
  static std::optional<JsonValue> Parse(std::string_view text, std::string& error);

  bool isObject() const;
  bool isArray() const;
  // Elements of an array (0 for anything else).
  size_t size() const;
  // An array element; i must be below size().
  JsonValue operator[](size_t i) const;
  // The value under `key` of an object; nothing when absent, null, or this is no object.
  std::optional<JsonValue> Find(std::string_view key) const;

  // This value as an integer that fits the type, or as a string.
  bool AsInt32(int32_t& out) const;
  bool AsInt64(int64_t& out) const;
  bool AsString(std::string& out) const;

  // Typed reads of one key of an object: `out` is written only when the result is kOk.
  JsonRead ReadInt32(std::string_view key, int32_t& out) const;
  JsonRead ReadInt64(std::string_view key, int64_t& out) const;
  JsonRead ReadArray(std::string_view key, std::optional<JsonValue>& out) const;

 private:
  JsonValue(std::shared_ptr<void> root, const void* node) : root_(std::move(root)), node_(node) {}
  template <class Get>
  JsonRead ReadKey(std::string_view key, Get get) const;

  std::shared_ptr<void> root_;  // keeps the parser's tree alive; opaque here
  const void* node_;            // this value inside that tree
};
