#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/library/SymbolLibrary.h"

namespace roomtest {

// Symbol files read once for the whole test program: the definitions are read-only, so every
// case's session shares them instead of reading the files again.
class SharedLibraryReading {
public:
    explicit SharedLibraryReading(const std::vector<std::filesystem::path>& files) {
        for (const auto& file : files) {
            auto loaded = library_.loadFile(file);
            if (!loaded.ok && error_.empty()) error_ = loaded.error;
        }
    }

    // Adds the shared definitions to the current session's library.
    ::testing::AssertionResult addToSession() const {
        if (!error_.empty()) return ::testing::AssertionFailure() << error_;
        auto added = platform::SymbolLibrary::current().addAll(library_);
        if (!added.ok) return ::testing::AssertionFailure() << added.error;
        return ::testing::AssertionSuccess();
    }

private:
    platform::SymbolLibrary library_{platform::SymbolLibrary::Detached{}};
    std::string error_;  // the first file refused, if any
};

}  // namespace roomtest
