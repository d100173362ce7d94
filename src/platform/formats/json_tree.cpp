#include "platform/formats/json_tree.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {
using Kind = JsonTree::Kind;
using Node = JsonTree::Node;

// Builds the tree from the parser's events. The members of each open object or array wait in a
// list of their depth and move into the tree, side by side, when it closes.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TreeBuilder(JsonTree& tree) : tree_(tree), open_(1) {}

  // The root, once the whole text has been read.
  void Finish() { tree_.nodes.push_back(open_[0].back()); }
  const std::string& error() const { return error_; }

  bool null() override {
    Add(Kind::kNull);
    return true;
  }
  bool boolean(bool value) override {
    Add(Kind::kBool).number = value;
    return true;
  }
  bool number_integer(number_integer_t value) override {
    Add(Kind::kInteger).number = value;
    return true;
  }
  bool number_unsigned(number_unsigned_t value) override {
    Add(Kind::kUnsigned).number = static_cast<int64_t>(value);
    return true;
  }
  bool number_float(number_float_t, const string_t&) override {
    Add(Kind::kFloat);
    return true;
  }
  bool string(string_t& value) override {
    Node& node = Add(Kind::kString);
    node.textAt = Append(value);
    node.textSize = static_cast<uint32_t>(value.size());
    return true;
  }
  bool binary(binary_t&) override { return false; }  // never in JSON text
  bool key(string_t& value) override {
    keyAt_ = Append(value);
    keySize_ = static_cast<uint32_t>(value.size());
    return true;
  }
  bool start_object(std::size_t) override { return Open(Kind::kObject); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Kind::kArray); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = e.what();
    return false;
  }

 private:
  Node& Add(Kind kind) {
    Node& node = open_[depth_].emplace_back();
    node.kind = kind;
    node.keyAt = keyAt_;
    node.keySize = keySize_;
    keySize_ = 0;
    return node;
  }
  uint32_t Append(const std::string& value) {
    const auto at = static_cast<uint32_t>(tree_.text.size());
    tree_.text += value;
    return at;
  }
  bool Open(Kind kind) {
    Add(kind);
    if (open_.size() <= ++depth_) open_.emplace_back();
    return true;
  }
  bool Close() {
    std::vector<Node>& members = open_[depth_--];
    Node& container = open_[depth_].back();
    container.first = static_cast<uint32_t>(tree_.nodes.size());
    container.count = static_cast<uint32_t>(members.size());
    tree_.nodes.insert(tree_.nodes.end(), members.begin(), members.end());
    members.clear();
    return true;
  }

  JsonTree& tree_;
  std::vector<std::vector<Node>> open_;  // the members read so far at each depth
  size_t depth_ = 0;
  uint32_t keyAt_ = 0;
  uint32_t keySize_ = 0;
  std::string error_;
};
}  // namespace

std::shared_ptr<const JsonTree> ParseJsonTree(std::string_view text, std::string& error) {
  // Offsets into the text are 32 bits: far past any record or document the game reads.
  if (text.size() >= std::numeric_limits<uint32_t>::max()) {
    error = "text of " + std::to_string(text.size()) + " bytes is too long";
    return nullptr;
  }
  auto tree = std::make_shared<JsonTree>();
  TreeBuilder builder(*tree);
  if (!nlohmann::json::sax_parse(text, &builder)) {
    error = builder.error().empty() ? "not JSON" : builder.error();
    return nullptr;
  }
  builder.Finish();
  return tree;
}
