#include "platform/formats/json.h"

#include <limits>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {
Json& Node(void* node) {
  return *static_cast<Json*>(node);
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

JsonValue JsonValue::Own(void* node) {
  std::shared_ptr<Json> root(static_cast<Json*>(node));
  return JsonValue(root, root.get());
}

JsonValue JsonValue::Object() {
  return Own(new Json(Json::object()));
}
JsonValue JsonValue::Array() {
  return Own(new Json(Json::array()));
}
JsonValue JsonValue::Integer(int64_t value) {
  return Own(new Json(value));
}
JsonValue JsonValue::String(std::string_view value) {
  return Own(new Json(std::string(value)));
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string& error) {
  try {
    return Own(new Json(Json::parse(text)));
  } catch (const Json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

namespace {
// Moves the contents out of a value nobody else sees, copies them otherwise.
Json Take(std::shared_ptr<void>& root, void* node) {
  if (root.use_count() == 1) return std::move(Node(node));
  return Node(node);
}
}  // namespace

void JsonValue::Set(std::string_view key, JsonValue value) {
  Node(node_)[std::string(key)] = Take(value.root_, value.node_);
}

void JsonValue::Push(JsonValue value) {
  Node(node_).push_back(Take(value.root_, value.node_));
}

std::string JsonValue::Dump() const {
  // Replace malformed UTF-8 in strings rather than throw: a record is always writable.
  return Node(node_).dump(-1, ' ', false, Json::error_handler_t::replace);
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
  Json& json = Node(node_);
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
