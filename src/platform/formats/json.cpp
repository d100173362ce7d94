#include "platform/formats/json.h"

#include <limits>
#include <nlohmann/json.hpp>

// Parsed objects are keyed maps: each key is found or inserted in logarithmic time, where an
// ordered object searches its keys one by one.
using Json = nlohmann::json;

namespace {
const Json& Node(const void* node) {
  return *static_cast<const Json*>(node);
}

template <class Int>
bool ToInteger(const Json& json, Int& out) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<uint64_t>();
    if (value > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(value);
    return true;
  }
  if (!json.is_number_integer()) return false;
  const auto value = json.get<int64_t>();
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    return false;
  }
  out = static_cast<Int>(value);
  return true;
}
}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string& error) {
  // The parser takes a NUL byte for the end of the text; what follows it must not be ignored.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    error = "NUL byte at offset " + std::to_string(nul);
    return std::nullopt;
  }
  try {
    auto root = std::make_shared<Json>(Json::parse(text));
    const Json* node = root.get();
    return JsonValue(std::move(root), node);
  } catch (const Json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

bool JsonValue::isObject() const {
  return Node(node_).is_object();
}
bool JsonValue::isArray() const {
  return Node(node_).is_array();
}
size_t JsonValue::size() const {
  return isArray() ? Node(node_).size() : 0;
}

JsonValue JsonValue::operator[](size_t i) const {
  return JsonValue(root_, &Node(node_)[i]);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  const Json& json = Node(node_);
  if (!json.is_object()) return std::nullopt;
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  return JsonValue(root_, &*it);
}

bool JsonValue::AsInt32(int32_t& out) const {
  return ToInteger(Node(node_), out);
}
bool JsonValue::AsInt64(int64_t& out) const {
  return ToInteger(Node(node_), out);
}

bool JsonValue::AsString(std::string& out) const {
  const Json& json = Node(node_);
  if (!json.is_string()) return false;
  out = json.get<std::string>();
  return true;
}

template <class Get>
JsonRead JsonValue::ReadKey(std::string_view key, Get get) const {
  const std::optional<JsonValue> value = Find(key);
  if (!value) return JsonRead::kMissing;
  return get(*value) ? JsonRead::kOk : JsonRead::kWrongType;
}

JsonRead JsonValue::ReadInt32(std::string_view key, int32_t& out) const {
  return ReadKey(key, [&out](const JsonValue& v) { return v.AsInt32(out); });
}

JsonRead JsonValue::ReadInt64(std::string_view key, int64_t& out) const {
  return ReadKey(key, [&out](const JsonValue& v) { return v.AsInt64(out); });
}

JsonRead JsonValue::ReadArray(std::string_view key, std::optional<JsonValue>& out) const {
  return ReadKey(key, [&out](const JsonValue& v) {
    if (!v.isArray()) return false;
    out = v;
    return true;
  });
}
