/*
 * Gives typed, read-only access to the flat node tree that ParseJsonTree builds. A JsonValue pairs
 * shared ownership of the whole tree with a pointer to one node, so Find and operator[] hand out
 * further views without copying nodes. The Read methods look a key up with Find, then apply a
 * typed getter and turn the outcome into a JsonRead.
 */
#include "platform/formats/json.h"

#include <limits>

#include "platform/formats/json_tree.h"

namespace {
using Kind = JsonTree::Kind;
using Node = JsonTree::Node;

const JsonTree& Tree(const std::shared_ptr<void>& root) {
  return *static_cast<const JsonTree*>(root.get());
}
const Node& At(const void* node) {
  return *static_cast<const Node*>(node);
}

// Refuses a number that does not fit rather than truncating it: 3000000000 is above 2147483647, so
// it fails for int32_t but passes for int64_t. Other node kinds fail, and out is then left
// untouched.
template <class Int>
bool ToInteger(const Node& node, Int& out) {
  if (node.kind == Kind::kUnsigned) {
    // Compared as unsigned, so a value above the signed range is seen as too large and not as
    // negative.
    const auto value = static_cast<uint64_t>(node.number);
    if (value > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(value);
    return true;
  }
  if (node.kind != Kind::kInteger) return false;
  if (node.number < std::numeric_limits<Int>::min() ||
      node.number > std::numeric_limits<Int>::max()) {
    return false;
  }
  out = static_cast<Int>(node.number);
  return true;
}
}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string& error) {
  // The parser takes a NUL byte for the end of the text; what follows it must not be ignored.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    error = "NUL byte at offset " + std::to_string(nul);
    return std::nullopt;
  }
  std::shared_ptr<const JsonTree> tree = ParseJsonTree(text, error);
  if (!tree) return std::nullopt;
  // Taken before the move below empties tree; the node itself stays where it is.
  const Node* root = &tree->root();
  return JsonValue(std::const_pointer_cast<JsonTree>(std::move(tree)), root);
}

bool JsonValue::isObject() const {
  return At(node_).kind == Kind::kObject;
}
bool JsonValue::isArray() const {
  return At(node_).kind == Kind::kArray;
}
size_t JsonValue::size() const {
  return isArray() ? At(node_).count : 0;
}

JsonValue JsonValue::operator[](size_t i) const {
  // An array's elements lie side by side from first. The index is not checked here.
  return JsonValue(root_, &Tree(root_).nodes[At(node_).first + i]);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  const Node& object = At(node_);
  if (object.kind != Kind::kObject) return std::nullopt;
  const JsonTree& tree = Tree(root_);
  // From the last member: of a key given twice, the later value counts.
  for (uint32_t i = object.first + object.count; i-- > object.first;) {
    const Node& member = tree.nodes[i];
    if (tree.Key(member) != key) continue;
    // A later null hides an earlier value: {"a":1,"a":null} reads as missing.
    if (member.kind == Kind::kNull) return std::nullopt;
    return JsonValue(root_, &member);
  }
  return std::nullopt;
}

bool JsonValue::AsInt32(int32_t& out) const {
  return ToInteger(At(node_), out);
}
bool JsonValue::AsInt64(int64_t& out) const {
  return ToInteger(At(node_), out);
}

bool JsonValue::AsString(std::string& out) const {
  const Node& node = At(node_);
  if (node.kind != Kind::kString) return false;
  out = std::string(Tree(root_).String(node));
  return true;
}

template <class Get>
JsonRead JsonValue::ReadKey(std::string_view key, Get get) const {
  const std::optional<JsonValue> value = Find(key);
  if (!value) return JsonRead::kMissing;
  // An integer out of range also ends up as kWrongType, since the getter only reports failure.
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
    // The copy shares the tree, so it outlives the object it was read from.
    out = v;
    return true;
  });
}
