/*
 * Parses XML text with pugixml and answers queries on the result while keeping the library's types
 * out of the interface. Parse runs XmlLexicalFault, then the parser, then a walk for repeated
 * attributes, and gives a document only when all three pass. An XmlNode is a bare pointer into the
 * parser's tree, which ToPugi turns back into a handle for each query, so it must not outlive the
 * tree.
 */
#include "platform/formats/xml_document.h"

#include <pugixml.hpp>
#include <string_view>
#include <unordered_set>

#include "platform/formats/xml_well_formed.h"

namespace {
pugi::xml_node ToPugi(const void* node) {
  // The parser's handle takes a non-const pointer; the callers here only read through it.
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

bool CarriesText(pugi::xml_node_type type) {
  return type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_comment;
}

// Appends the text of `node` and everything below it, iteratively so deep nesting cannot
// exhaust the stack.
void AppendInnerText(pugi::xml_node root, std::string& out) {
  if (CarriesText(root.type())) {
    out += root.value();
    return;
  }
  pugi::xml_node node = root.first_child();
  while (node) {
    if (CarriesText(node.type())) out += node.value();
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && node != root && !node.next_sibling()) node = node.parent();
    // Reaching the root again ends the walk, so the root's own siblings are not read. If a holds
    // x, b and z, and b holds y, the walk adds x, goes down to y, climbs to b and moves on to z,
    // giving "xyz".
    if (!node || node == root) break;
    node = node.next_sibling();
  }
}

// Collects matching elements in document order without recursion.
class ElementCollector : public pugi::xml_tree_walker {
 public:
  explicit ElementCollector(std::string_view name) : name_(name) {}
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element && name_ == node.name()) found.push_back(node);
    return true;
  }
  std::vector<pugi::xml_node> found;

 private:
  std::string_view name_;
};

// The parser lets an element repeat an attribute; XML does not. Finds the first element that does.
class RepeatedAttributeFinder : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node& node) override {
    // The set is reused from node to node; left full, it would report a name that two different
    // elements share.
    names_.clear();
    for (pugi::xml_attribute attribute : node.attributes()) {
      if (!names_.insert(attribute.name()).second) {
        // Parse puts the words and the opening quote in front, which is why this text has only the
        // closing quote.
        repeated = std::string(attribute.name()) + "\" on <" + node.name() + ">";
        return false;
      }
    }
    return true;
  }
  std::string repeated;

 private:
  std::unordered_set<std::string_view> names_;
};

}  // namespace

struct XmlDocument::Impl {
  pugi::xml_document document;
};

bool XmlNode::isElement() const {
  return ToPugi(node_).type() == pugi::node_element;
}

std::string XmlNode::name() const {
  return isElement() ? ToPugi(node_).name() : "";
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
  for (pugi::xml_attribute attribute : ToPugi(node_).attributes()) {
    if (name == attribute.name()) return std::string(attribute.value());
  }
  return std::nullopt;
}

std::vector<XmlNode> XmlNode::ChildNodes() const {
  std::vector<XmlNode> children;
  for (pugi::xml_node child : ToPugi(node_).children()) {
    children.push_back(XmlNode(child.internal_object()));
  }
  return children;
}

std::string XmlNode::InnerText() const {
  std::string text;
  AppendInnerText(ToPugi(node_), text);
  return text;
}

XmlDocument::XmlDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs its full type to delete it. A
// move hands over the same heap object, so existing nodes stay valid.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string& error) {
  if (std::optional<std::string> fault = XmlLexicalFault(text)) {
    error = *fault;
    return std::nullopt;
  }
  auto impl = std::make_unique<Impl>();
  // load_buffer copies the text, so the caller's buffer may go afterwards. The default options
  // drop comments, which InnerText includes, hence the added flag.
  const pugi::xml_parse_result result = impl->document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
  if (!result) {
    error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return std::nullopt;
  }
  RepeatedAttributeFinder finder;
  if (!impl->document.traverse(finder)) {
    error = "repeated attribute \"" + finder.repeated;
    return std::nullopt;
  }
  return XmlDocument(std::move(impl));
}

std::vector<XmlNode> XmlDocument::ElementsByTagName(std::string_view name) const {
  ElementCollector collector(name);
  impl_->document.traverse(collector);
  std::vector<XmlNode> elements;
  elements.reserve(collector.found.size());
  for (pugi::xml_node node : collector.found) elements.push_back(XmlNode(node.internal_object()));
  return elements;
}
