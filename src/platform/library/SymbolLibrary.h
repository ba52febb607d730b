#pragma once
// The symbol library: every symbol the code names, read from assets/library/*.json. A file that
// the reader refuses is left out with one trace line and the game goes on without its symbols.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Session.h"
#include "platform/library/SymbolDef.h"
#include "platform/sound/SoundLibrary.h"

namespace platform {

struct LibraryLoadResult {
    bool ok = false;
    std::string error;
    int symbols = 0;
};

class SymbolLibrary {
public:
    static constexpr SessionTier kSessionTier = SessionTier::Library;
    // The library of the current session.
    static SymbolLibrary& current();
    // Installs the library's timeline builder in the session (defined with the builder, which also
    // reads the class registry).
    SymbolLibrary();
    // A library apart from every session: it installs nothing and defines no sounds, so one reading
    // can be shared read-only by many sessions through addAll (a test program reads its files once).
    struct Detached {};
    explicit SymbolLibrary(Detached);
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // Reads and adds one file. A refused file adds nothing; the error is traced and returned.
    LibraryLoadResult loadFile(const std::filesystem::path& file);
    // Adds the symbols of a JSON text; `source` names it in messages; sound files are found
    // relative to `folder`. Sound symbols are also defined in the SoundLibrary.
    LibraryLoadResult loadText(std::string_view text, const std::string& source,
                               const std::filesystem::path& folder = {});
    // Loads every *.json file of a folder, in name order; returns how many files were accepted.
    int loadDirectory(const std::filesystem::path& folder);
    // Adds every symbol of another library, sharing its read-only definitions, and defines its
    // sounds. A name both libraries define is refused as a second file with it would be.
    LibraryLoadResult addAll(const SymbolLibrary& other);

    SymbolDefRef find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::size_t size() const { return symbols_.size(); }
    // Forgets every symbol (and the sound definitions the library made).
    void clear();

private:
    std::map<std::string, SymbolDefRef, std::less<>> symbols_;
    // The sound definitions this library made, kept so that addAll can make them again.
    std::map<std::string, SoundDef, std::less<>> sounds_;
    bool detached_ = false;
};

}  // namespace platform
