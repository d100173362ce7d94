#pragma once
// A read-only XML document: elements by tag name in document order, attributes, child nodes and
// a node's whole inner text. Comments are kept as nodes; white space that only separates
// elements is not a node.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One node of a parsed document (an element, a text run, a CDATA section or a comment). Valid
// only while its XmlDocument lives.
class XmlNode {
 public:
  bool isElement() const;
  // The element's tag name; empty for other nodes.
  std::string name() const;
  // The attribute's value, or nothing when the element has no such attribute.
  std::optional<std::string> Attribute(std::string_view name) const;
  // The direct children in document order.
  std::vector<XmlNode> ChildNodes() const;
  // The concatenated text of every text, CDATA and comment node inside this one (for a text or
  // comment node: its own text).
  std::string InnerText() const;

 private:
  friend class XmlDocument;
  explicit XmlNode(const void* node) : node_(node) {}
  const void* node_;  // the parser's node, opaque here
};

class XmlDocument {
 public:
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  // Parses `text`; on malformed XML (a repeated attribute included) returns nothing and puts the
  // reason (with its offset) in `error`.
  static std::optional<XmlDocument> Parse(std::string_view text, std::string& error);

  // Every element with this tag name anywhere in the document, in document order.
  std::vector<XmlNode> ElementsByTagName(std::string_view name) const;

 private:
  struct Impl;
  explicit XmlDocument(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
