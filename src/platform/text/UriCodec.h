#pragma once
// The language's URI functions (encodeURI, encodeURIComponent, decodeURI, unescape) on UTF-8
// text. They never throw: a malformed "%" sequence is kept literally when decoding, and text
// that is not valid UTF-8 (a lone surrogate among it) is encoded as U+FFFD.

#include <string>
#include <string_view>

namespace platform {

// Keeps A-Z a-z 0-9 ; , / ? : @ & = + $ - _ . ! ~ * ' ( ) #, escapes the rest as UTF-8 %XX.
std::string encodeURI(std::string_view text);
// Keeps A-Z a-z 0-9 - _ . ! ~ * ' ( ), escapes the rest as UTF-8 %XX.
std::string encodeURIComponent(std::string_view text);
// Decodes %XX sequences that form UTF-8, except those of ; / ? : @ & = + $ , #.
std::string decodeURI(std::string_view text);
// Decodes %XX (a Latin-1 character) and %uXXXX (a UTF-16 code unit).
std::string unescape(std::string_view text);

}  // namespace platform
