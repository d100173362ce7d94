/*
 * Checks the XML reader through its public calls: Parse() either yields a document or fills in an
 * error, and nodes are then reached by tag name or as children. Parse() in this file unwraps the
 * result for well-formed samples, while the last test calls XmlDocument::Parse() itself to look at
 * refusals.
 */
#include "platform/formats/xml_document.h"

#include <gtest/gtest.h>

namespace {
XmlDocument Parse(const std::string& text) {
  std::string error;
  std::optional<XmlDocument> document = XmlDocument::Parse(text, error);
  EXPECT_TRUE(document) << error;
  return std::move(*document);
}

TEST(XmlDocumentTest, ElementsByTagNameAreInDocumentOrderAtAnyDepth) {
  const XmlDocument document =
      Parse("<a><n k='1'><n k='2'/></n><b><c><n k='3'/></c></b><n k='4'/><N k='x'/></a>");
  std::string order;
  // Joining the values checks order and count at once. The nested 2 follows its parent 1, and the
  // capital N is left out because names are case-sensitive.
  for (const XmlNode& node : document.ElementsByTagName("n")) order += *node.Attribute("k");
  EXPECT_EQ(order, "1234");
}

TEST(XmlDocumentTest, AttributesTellMissingFromEmpty) {
  const XmlDocument document = Parse("<n a='' b=' 7 '/>");
  const XmlNode node = document.ElementsByTagName("n").front();
  EXPECT_EQ(node.Attribute("a"), "");
  EXPECT_EQ(node.Attribute("b"), " 7 ");
  EXPECT_EQ(node.Attribute("c"), std::nullopt);
}

TEST(XmlDocumentTest, ChildNodesKeepCommentsAndTextButNotSeparatingWhiteSpace) {
  const XmlDocument document = Parse("<r>\n  <a>1</a>\n  <!--c-->\n  t<b/></r>");
  const XmlNode root = document.ElementsByTagName("r")[0];
  std::vector<std::string> texts;
  for (const XmlNode& child : root.ChildNodes()) {
    // Elements show as name and colon, comments and text bare. Text that holds more than white
    // space keeps its leading white space.
    texts.push_back((child.isElement() ? child.name() + ":" : "") + child.InnerText());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"a:1", "c", "\n  t", "b:"}));
}

TEST(XmlDocumentTest, DeepNestingNeedsNoRecursion) {
  // Deep enough that one stack frame per level could exhaust the stack, in parsing, searching,
  // InnerText() or freeing the document.
  constexpr int kDepth = 200000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<d>";
  text += "x";
  for (int i = 0; i < kDepth; ++i) text += "</d>";
  const XmlDocument document = Parse(text);
  EXPECT_EQ(document.ElementsByTagName("d").front().InnerText(), "x");
}

TEST(XmlDocumentTest, MalformedTextIsRefusedWithAReason) {
  for (const char* text : {"", "<a>", "<a></b>", "text only", "<a x='1' x='2'/>"}) {
    std::string error;
    EXPECT_FALSE(XmlDocument::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
}  // namespace
