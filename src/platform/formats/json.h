#pragma once
// JSON records: a value built in code and written compact with object keys in insertion order,
// and a parser with typed getters that say whether a key was missing or of the wrong type.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// How reading one key of an object went. A key holding null counts as missing.
enum class JsonRead { kOk, kMissing, kWrongType };

// A JSON value, or a view of one part of a parsed or built tree. Copies share the tree.
class JsonValue {
 public:
  static JsonValue Object();
  static JsonValue Array();
  static JsonValue Integer(int64_t value);
  static JsonValue String(std::string_view value);

  // Parses `text`; on malformed JSON returns nothing and puts the reason in `error`.
  static std::optional<JsonValue> Parse(std::string_view text, std::string& error);

  // Writing. Set appends a key to an object (or replaces the value of a key it already has, in
  // place); Push appends to an array. Both take over `value`'s contents.
  void Set(std::string_view key, JsonValue value);
  void Push(JsonValue value);
  // The compact text: no white space, keys in the order they were set.
  std::string Dump() const;

  // Reading.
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
  JsonValue(std::shared_ptr<void> root, void* node) : root_(std::move(root)), node_(node) {}
  static JsonValue Own(void* node);
  template <class Get>
  JsonRead ReadKey(std::string_view key, Get get) const;

  std::shared_ptr<void> root_;  // keeps the parser's tree alive; opaque here
  void* node_;                  // this value inside that tree
};
