/*
 * Holds a name-keyed map of shared, read-only symbol definitions, and keeps sound symbols both
 * here and, unless detached, in the SoundLibrary. loadDirectory sorts a folder's .json files and
 * passes each through loadFile to loadText. loadText has LibraryReader judge the text, then
 * refuses names already held and placement cycles, and adds symbols only after every check passes,
 * so a refused file leaves the library unchanged. addAll applies the same duplicate rule to
 * another library's entries.
 */
#include "platform/library/SymbolLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/library/LibraryReader.h"
#include "platform/library/PlacementCycles.h"
#include "platform/sound/SoundLibrary.h"

namespace platform {

SymbolLibrary& SymbolLibrary::current() {
    return Session::current().part<SymbolLibrary>();
}

SymbolLibrary::SymbolLibrary(Detached) : detached_(true) {}

LibraryLoadResult SymbolLibrary::loadText(std::string_view text, const std::string& source,
                                          const std::filesystem::path& folder) {
    LibraryLoadResult result;
    LibraryReadResult read = LibraryReader::read(text, source);
    if (read.ok) {
        for (auto& def : read.symbols) {
            // A name from an earlier file refuses this whole file; the first clash in the reader's
            // symbol order is the one reported.
            if (auto it = symbols_.find(def.name); it != symbols_.end()) {
                read.ok = false;
                read.error = source + ": /symbols/" + def.name + ": already defined in " + it->second->source;
                break;
            }
        }
    }
    if (read.ok) {
        // Names not in this file resolve against symbols already loaded, so a cycle closed through
        // an older file is found too.
        auto known = [this](std::string_view name) { return find(name).get(); };
        if (auto cycle = findPlacementCycle(read.symbols, known)) {
            read.ok = false;
            // The place points into this file's clip that starts the cycle, at the child index
            // that places the next clip.
            read.error = source + ": /symbols/" + cycle->symbols.front() + "/children/" +
                         std::to_string(cycle->placement) +
                         ": a cycle of placements (a clip would contain itself): " + cycle->text();
        }
    }
    if (!read.ok) {
        result.error = read.error;
        trace("library: refused " + read.error);
        return result;
    }
    for (auto& def : read.symbols) {
        if (def.kind == SymbolKind::Sound) {
            SoundDef sound{def.sound.ms,
                           def.sound.file.empty() ? std::string() : (folder / def.sound.file).string()};
            if (!detached_) SoundLibrary::define(def.name, sound);
            sounds_[def.name] = std::move(sound);
        }
        // The name is copied first because moving def into the shared definition empties def.name.
        std::string name = def.name;
        symbols_[name] = std::make_shared<const SymbolDef>(std::move(def));
    }
    result.ok = true;
    result.symbols = static_cast<int>(read.symbols.size());
    return result;
}

LibraryLoadResult SymbolLibrary::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LibraryLoadResult r;
        r.error = file.string() + ": cannot be read";
        trace("library: refused " + r.error);
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadText(text.str(), file.string(), file.parent_path());
}

LibraryLoadResult SymbolLibrary::addAll(const SymbolLibrary& other) {
    LibraryLoadResult result;
    for (const auto& [name, def] : other.symbols_) {
        // Every name is checked before any is inserted, so a clash adds nothing; the message
        // blames the other library's file.
        if (auto it = symbols_.find(name); it != symbols_.end()) {
            result.error = def->source + ": /symbols/" + name + ": already defined in " + it->second->source;
            trace("library: refused " + result.error);
            return result;
        }
    }
    symbols_.insert(other.symbols_.begin(), other.symbols_.end());
    for (const auto& [name, sound] : other.sounds_) {
        if (!detached_) SoundLibrary::define(name, sound);
        sounds_[name] = sound;
    }
    result.ok = true;
    result.symbols = static_cast<int>(other.symbols_.size());
    return result;
}

void SymbolLibrary::clear() {
    symbols_.clear();
    sounds_.clear();
    if (!detached_) SoundLibrary::clear();
}

int SymbolLibrary::loadDirectory(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        trace("library: cannot read the folder " + folder.string());
        return 0;
    }
    // Sorting fixes the load order, which decides which file keeps a name that two files define.
    std::sort(files.begin(), files.end());
    int accepted = 0;
    for (auto& f : files) accepted += loadFile(f).ok ? 1 : 0;
    return accepted;
}

SymbolDefRef SymbolLibrary::find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

}  // namespace platform
