#pragma once
// The tree JsonValue reads: every value of a parsed text as one small node in one array, the
// members of an object or array side by side, keys and strings in one block of text. Built from
// the parser's events, so a document of many small keys costs little more than reading its text
// (a tree of maps would allocate a node per key), and what an object holds is found by walking
// its members: the readers look up a fixed number of keys in each object, so the work stays
// linear in the size of the text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct JsonTree {
  enum class Kind : uint8_t { kNull, kBool, kInteger, kUnsigned, kFloat, kString, kArray, kObject };

  struct Node {
    Kind kind = Kind::kNull;
    int64_t number = 0;  // kInteger; kUnsigned holds its bits
    uint32_t first = 0;  // kArray, kObject: the members are nodes[first, first + count)
    uint32_t count = 0;
    uint32_t keyAt = 0;  // an object's member: its key is text[keyAt, keyAt + keySize)
    uint32_t keySize = 0;
    uint32_t textAt = 0;  // kString
    uint32_t textSize = 0;
  };

  std::vector<Node> nodes;  // the root last
  std::string text;

  const Node& root() const { return nodes.back(); }
  std::string_view Key(const Node& node) const {
    return std::string_view(text).substr(node.keyAt, node.keySize);
  }
  std::string_view String(const Node& node) const {
    return std::string_view(text).substr(node.textAt, node.textSize);
  }
};

// The tree of the whole of `text`; nothing, with the reason in `error`, when it is not JSON.
std::shared_ptr<const JsonTree> ParseJsonTree(std::string_view text, std::string& error);
