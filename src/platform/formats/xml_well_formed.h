#pragma once
// The checks of well-formed XML that the XML parser leaves out: the text is valid UTF-8 of XML
// characters, every "&" starts a reference to a predefined entity or to a character XML allows,
// no comment holds "--", and no attribute value holds "<". A document type that declares
// anything is not read (its entities would not be known).

#include <optional>
#include <string>
#include <string_view>

// Why `text` is not well-formed, with the byte offset; nothing when these checks pass.
std::optional<std::string> XmlLexicalFault(std::string_view text);
