/*
 * Builds JSON by wrapping nlohmann's ordered_json, whose objects keep insertion order. Each
 * builder owns one node; Set and Push move a child's contents into the parent, and Dump writes out
 * the result.
 */
#include "platform/formats/json_builder.h"

#include <nlohmann/json.hpp>

struct JsonBuilder::Node {
  nlohmann::ordered_json json;
};

JsonBuilder::JsonBuilder(std::unique_ptr<Node> node) : node_(std::move(node)) {}
// Defaulted here, where Node is complete. A moved-from builder has no node, so it may only be
// assigned to or destroyed.
JsonBuilder::JsonBuilder(JsonBuilder&&) noexcept = default;
JsonBuilder& JsonBuilder::operator=(JsonBuilder&&) noexcept = default;
JsonBuilder::~JsonBuilder() = default;

JsonBuilder JsonBuilder::Object() {
  return JsonBuilder(std::make_unique<Node>(Node{nlohmann::ordered_json::object()}));
}
JsonBuilder JsonBuilder::Array() {
  return JsonBuilder(std::make_unique<Node>(Node{nlohmann::ordered_json::array()}));
}
JsonBuilder JsonBuilder::Integer(int64_t value) {
  return JsonBuilder(std::make_unique<Node>(Node{value}));
}
JsonBuilder JsonBuilder::String(std::string_view value) {
  return JsonBuilder(std::make_unique<Node>(Node{std::string(value)}));
}

void JsonBuilder::Set(std::string_view key, JsonBuilder value) {
  // Works on objects only: the library throws for a string key on an array, integer or string.
  node_->json[std::string(key)] = std::move(value.node_->json);
}

void JsonBuilder::Push(JsonBuilder value) {
  node_->json.push_back(std::move(value.node_->json));
}

std::string JsonBuilder::Dump() const {
  // Replace malformed UTF-8 in strings rather than throw: a record is always writable.
  return node_->json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
