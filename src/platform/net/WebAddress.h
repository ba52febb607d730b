#pragma once
// The one check every outgoing address passes: only http and https, and nothing that could be
// taken for something else on its way out (no blanks, no control characters).

#include <string>
#include <string_view>

namespace platform {

// True for an absolute http:// or https:// address (scheme in any case) with a host part and no
// white space or control characters.
bool isWebAddress(std::string_view url);
// The address made safe to print on one trace line (control characters as \xNN, cut at 200 bytes).
std::string printableAddress(std::string_view url);

}  // namespace platform
