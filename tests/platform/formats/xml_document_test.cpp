/*
 * Checks which texts XmlDocument reads, what its nodes then give back, and with which reason it
 * refuses the rest. Tests of readable text go through the Parse helper and look at elements,
 * attributes and inner text. Tests of refused text call XmlDocument::Parse directly and search its
 * error for an expected part, so the wording around that part is free to change. The tables set
 * accepted and refused input side by side, which fixes each limit from both sides.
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
  // Each match appends its k, so the string shows the order: 1, the 2 nested inside it, the 3
  // below b and c, then 4. Were tag names matched without regard to case, N would add an x.
  for (const XmlNode& node : document.ElementsByTagName("n")) order += *node.Attribute("k");
  EXPECT_EQ(order, "1234");
}

TEST(XmlDocumentTest, AttributesTellMissingFromEmpty) {
  const XmlDocument document = Parse("<n a='' b=' 7 '/>");
  const XmlNode node = document.ElementsByTagName("n").front();
  // An attribute that is there but empty gives an empty string, and only one that is not there
  // gives nullopt. The spaces around the 7 are part of the value.
  EXPECT_EQ(node.Attribute("a"), "");
  EXPECT_EQ(node.Attribute("b"), " 7 ");
  EXPECT_EQ(node.Attribute("c"), std::nullopt);
}

TEST(XmlDocumentTest, ChildNodesKeepCommentsAndTextButNotSeparatingWhiteSpace) {
  const XmlDocument document = Parse("<r>\n  <a>1</a>\n  <!--c-->\n  t<b/></r>");
  const XmlNode root = document.ElementsByTagName("r")[0];
  std::vector<std::string> texts;
  for (const XmlNode& child : root.ChildNodes()) {
    texts.push_back((child.isElement() ? child.name() + ":" : "") + child.InnerText());
  }
  // The white space before a and before the comment stands alone and makes no node. That before
  // the t belongs to a text with other characters, so it is kept whole. A comment's inner text is
  // what it says, and the empty b gives nothing after its colon.
  EXPECT_EQ(texts, (std::vector<std::string>{"a:1", "c", "\n  t", "b:"}));
}

TEST(XmlDocumentTest, DeepNestingNeedsNoRecursion) {
  // Deep enough that one nested call per element would be likely to exhaust the stack, be it in
  // parsing, in collecting the text or in freeing the document. The first d is the outermost, so
  // InnerText has to pass every level to reach the x.
  constexpr int kDepth = 200000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<d>";
  text += "x";
  for (int i = 0; i < kDepth; ++i) text += "</d>";
  const XmlDocument document = Parse(text);
  EXPECT_EQ(document.ElementsByTagName("d").front().InnerText(), "x");
}

struct NotWellFormed {
  const char* name;
  std::string text;
  // A part of the error that must occur in it, not the whole message.
  const char* reason;
};

TEST(XmlDocumentTest, TextThatIsNotWellFormedIsRefusedWithItsReason) {
  // Several cases sit at a limit: an entity name of eleven letters is reported as undefined, while
  // with twelve the & counts as bare. &#000000065; is refused for its nine digits although 65 is a
  // plain A, and \xc0\xaf because it spells a slash in two bytes where one is enough.
  const NotWellFormed cases[] = {
      {"SecondRoot", "<levels/><levels/>", "a second root element"},
      {"SecondRootAfterAComment", "<levels></levels><!-- c --><levels/>", "a second root element"},
      {"TextAfterTheRoot", "<levels/>trailing", "text outside the root element"},
      {"ReferenceAfterTheRoot", "<levels/>&amp;", "text outside the root element"},
      {"TextBeforeTheRoot", "x<levels/>", "text outside the root element"},
      {"UndefinedEntity", "<a>&nbsp;</a>", "undefined entity &nbsp;"},
      {"BareAmpersand", "<a>fish & chips</a>", "a bare \"&\""},
      {"BareAmpersandInAnAttribute", "<a b='x&y'/>", "a bare \"&\""},
      {"BareAmpersandBeforeAFarSemicolon", "<a>fish & chips and peas;</a>", "a bare \"&\""},
      {"UndefinedEntityTwelveLong", "<a>&abcdefghijk;</a>", "undefined entity &abcdefghijk;"},
      {"ThirteenLongIsBare", "<a>&abcdefghijkl;</a>", "a bare \"&\""},
      {"DoubleDashInAComment", "<a><!-- a -- b --></a>", "\"--\" inside a comment"},
      {"CommentEndingInThreeDashes", "<a><!-- a ---></a>", "\"--\" inside a comment"},
      {"NulCharacterReference", "<a>&#0;</a>", "&#0;"},
      {"HexReferenceToAControlByte", "<a b='&#x1;'/>", "&#x1;"},
      {"LetterInADecimalReference", "<a>&#65x;</a>", "&#65x;"},
      {"LetterInADecimalReferenceFirst", "<a>&#x;</a>", "&#x;"},
      {"NoHexDigitInAHexReference", "<a>&#x41g;</a>", "&#x41g;"},
      {"HexDigitInADecimalReference", "<a>&#6a;</a>", "&#6a;"},
      {"NineDigits", "<a>&#000000065;</a>", "&#000000065;"},
      {"InvalidUtf8", "<a>\xc3\x28</a>", "invalid UTF-8"},
      {"OverlongUtf8", "<a>\xc0\xaf</a>", "invalid UTF-8"},
      {"ControlByte", std::string("<a>\x01</a>"), "a character XML does not allow"},
      {"LessThanInAnAttribute", "<a b='<'/>", "\"<\" inside an attribute value"},
      {"DeclaredEntities", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
       "document type with declarations"},
  };
  for (const NotWellFormed& c : cases) {
    std::string error;
    EXPECT_FALSE(XmlDocument::Parse(c.text, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // What XML allows still reads.
  std::string error;
  // These come close to the refused cases: a single dash in a comment, a document type without
  // declarations, white space after the root, and a bare & inside CDATA, where it is plain text.
  // In the attribute &#x41; is hexadecimal 65, an A, and &#66; is decimal, a B.
  const auto fine = XmlDocument::Parse(
      "<?xml version='1.0'?><!-- a - b --><!DOCTYPE a><a "
      "b='&lt;&#x41;&#66;'>&amp;&quot;\xc3\xa9<![CDATA[&]]></a>\n",
      error);
  ASSERT_TRUE(fine) << error;
  EXPECT_EQ(*fine->ElementsByTagName("a").front().Attribute("b"), "<AB");
  EXPECT_EQ(fine->ElementsByTagName("a").front().InnerText(), "&\"\xc3\xa9&");
}

// UTF-8 at the edges of each sequence length, of the surrogates and of the characters XML allows:
// the first and last good value either side, in an element's text. Empty reason: it reads.
TEST(XmlDocumentTest, EachUtf8EdgeIsReadOrRefusedWithItsReason) {
  // The opening <a> takes bytes 0 to 2, so the tested bytes start at offset 3. The offset reported
  // is that of the sequence's first byte, even where a later byte is the bad one.
  constexpr const char* kBadUtf8 = "invalid UTF-8 at offset 3";
  constexpr const char* kNotXml = "a character XML does not allow at offset 3";
  struct Utf8Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // A sequence that is badly formed, longer than needed or a surrogate is invalid UTF-8. One that
  // decodes to a value XML has no place for gets the other reason: \xf4\x90\x80\x80 gives 0x100000
  // + 0x10000 = 0x110000, one past the last code point.
  const Utf8Case cases[] = {
      {"U+0080, the first of two bytes", "\xc2\x80", ""},
      {"U+007F in two bytes", "\xc1\xbf", kBadUtf8},
      {"U+07FF, the last of two bytes", "\xdf\xbf", ""},
      {"U+0800, the first of three bytes", "\xe0\xa0\x80", ""},
      {"U+07FF in three bytes", "\xe0\x9f\xbf", kBadUtf8},
      {"U+D7FF, just below the surrogates", "\xed\x9f\xbf", ""},
      {"U+D800, the first surrogate", "\xed\xa0\x80", kBadUtf8},
      {"U+DFFF, the last surrogate", "\xed\xbf\xbf", kBadUtf8},
      {"U+E000, just above the surrogates", "\xee\x80\x80", ""},
      {"U+FFFD", "\xef\xbf\xbd", ""},
      {"U+FFFE", "\xef\xbf\xbe", kNotXml},
      {"U+10000, the first of four bytes", "\xf0\x90\x80\x80", ""},
      {"U+FFFF in four bytes", "\xf0\x8f\xbf\xbf", kBadUtf8},
      {"U+10FFFF, the last there is", "\xf4\x8f\xbf\xbf", ""},
      {"U+110000", "\xf4\x90\x80\x80", kNotXml},
      {"a continuation byte first", "\x80", kBadUtf8},
      {"a five-byte lead", "\xf8\x88\x80\x80\x80", kBadUtf8},
      {"a lead without its last byte", "\xe2\x82", kBadUtf8},
      {"a lead followed by plain text", "\xe2x\x82", kBadUtf8},
      {"U+001F", "\x1f", "a character XML does not allow"},
      {"a tab", "x\tx", ""},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto document = XmlDocument::Parse("<a>" + c.bytes + "</a>", error);
    EXPECT_EQ(document.has_value(), !*c.reason);
    if (*c.reason) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    } else {
      EXPECT_EQ(document->ElementsByTagName("a").front().InnerText(), c.bytes);
    }
  }
  // A sequence cut short by the end of the text, and a whole one ending the text.
  std::string error;
  // <a/> takes four bytes, hence offset 4. The broken sequence is reported as such even though any
  // text here is refused; the whole one passes as UTF-8 and fails only for standing after the
  // root.
  EXPECT_FALSE(XmlDocument::Parse("<a/>\xe2\x82", error));
  EXPECT_NE(error.find("invalid UTF-8 at offset 4"), std::string::npos) << error;
  EXPECT_FALSE(XmlDocument::Parse("<a/>\xe2\x82\xac", error));
  EXPECT_NE(error.find("text outside the root element"), std::string::npos) << error;
}

TEST(XmlDocumentTest, MalformedTextIsRefusedWithAReason) {
  // In turn: no root at all, an element left open, a wrong end tag, text without an element, and
  // an attribute given twice. Just the presence of a reason is checked, not its wording.
  for (const char* text : {"", "<a>", "<a></b>", "text only", "<a x='1' x='2'/>"}) {
    std::string error;
    EXPECT_FALSE(XmlDocument::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
}  // namespace
