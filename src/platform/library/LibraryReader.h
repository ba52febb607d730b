#pragma once
// Reads one symbol-library file (JSON, docs/library.md) into definitions. This is the only place
// that judges library data: any fault refuses the whole file with one message naming the file,
// the place (a JSON path such as /symbols/door/children/0/frames) and what is wrong.

#include <string>
#include <string_view>
#include <vector>

#include "platform/library/SymbolDef.h"

namespace platform {

struct LibraryReadResult {
    bool ok = false;
    std::string error;  // "<source>: <place>: <what>" when refused
    std::vector<SymbolDef> symbols;
};

class LibraryReader {
public:
    static constexpr int kMaxFrames = 100000;
    static LibraryReadResult read(std::string_view text, const std::string& source);
};

}  // namespace platform
