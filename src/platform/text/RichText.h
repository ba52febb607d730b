#pragma once
// A text field's content made ready for layout: Pango markup, the plain text it shows, and the
// links in it (byte ranges of the plain text with their targets).

#include <string>
#include <vector>

namespace platform {

struct TextLink {
    std::size_t begin = 0, end = 0;  // bytes of the plain text
    std::string href;
};

struct RichText {
    std::string markup;
    std::string plain;
    std::vector<TextLink> links;
    double marginLeft = 0, marginRight = 0;
};

}  // namespace platform
