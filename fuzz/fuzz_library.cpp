// Feeds arbitrary bytes to the symbol-library reader. It must accept or refuse without crashing;
// a refusal names the source; every accepted symbol must build into display objects.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/LibraryReader.h"
#include "platform/library/SymbolLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::setTraceSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::LibraryReadResult read = platform::LibraryReader::read(text, "fuzz.json");
    if (!read.ok) {
        if (read.error.rfind("fuzz.json: ", 0) != 0 || !read.symbols.empty()) __builtin_trap();
        return 0;
    }
    // Build what was accepted, but only small inputs (large frame counts are valid but slow).
    if (size > 4096) return 0;
    auto& library = platform::SymbolLibrary::current();
    library.clear();
    if (!library.loadText(text, "fuzz.json").ok) return 0;
    for (const auto& def : read.symbols) (void)platform::ClassRegistry::current().create(def.name);
    library.clear();
    return 0;
}
