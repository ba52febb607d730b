#pragma once
// Turns the HTML subset of text fields into Pango markup, applying a style sheet: <span class>,
// <b>, <i>, <u>, <a href> (styled by the sheet's "a" rule), <font color size face>, <br> and
// <p>; the entities &lt; &gt; &amp; &quot; &apos; &nbsp; and numeric ones. Unknown tags are
// dropped and their text kept; a "<" that opens no tag is text. Bytes that are not UTF-8 become
// "?". The margins of the first class used become the field's margins.

#include <string_view>

#include "platform/text/RichText.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextStyle.h"

namespace platform {

class HtmlText {
public:
    static RichText convert(std::string_view html, const StyleSheet* sheet, const TextStyle& base);
    // Markup for plain text in one style (no tags are read).
    static RichText plain(std::string_view text, const TextStyle& base);
    // `text` with the five markup characters escaped.
    static std::string escape(std::string_view text);
    // The text with every byte that is not part of well-formed UTF-8 (and NUL) replaced by "?".
    static std::string validUtf8(std::string_view text);
};

}  // namespace platform
