/*
 * Table tests for storage names: encodeStorageName keeps letters, digits, '_' and '-' and writes
 * each other byte as %XX in upper-case hex, while sharedObjectFile puts the encoded name plus
 * ".json" under a base folder, with each path segment encoded as a subfolder of its own.
 */
#include <gtest/gtest.h>

#include "platform/storage/StorageNames.h"

using namespace platform;

TEST(StorageNamesTest, NamesKeepOnlyLettersDigitsUnderscoreAndDash) {
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {
        {"QuorvTolvSave4", "QuorvTolvSave4"},
        {"analytics", "analytics"},
        {"a_b-C9", "a_b-C9"},
        {"../x", "%2E%2E%2Fx"},
        {"a/b", "a%2Fb"},
        {"..", "%2E%2E"},
        {".hidden", "%2Ehidden"},
        {"100%", "100%25"},
        {"a b", "a%20b"},
        {"\xC3\xBC", "%C3%BC"},  // ü
        {"C:\\x", "C%3A%5Cx"},
        {"", ""},
    };
    // Dots are encoded too, so "." and ".." never reach the file system as they are, and '%'
    // becomes %25.
    for (auto& c : cases) EXPECT_EQ(encodeStorageName(c.name), c.file) << c.name;
}

TEST(StorageNamesTest, LocalPathSegmentsBecomeEncodedSubfolders) {
    const std::filesystem::path base = "/data";
    struct Case {
        const char* name;
        const char* path;
        const char* file;
    } cases[] = {
        {"QuorvTolvSave4", "", "/data/QuorvTolvSave4.json"},
        {"analytics", "/", "/data/analytics.json"},
        {"s", "/games/room", "/data/games/room/s.json"},
        {"s", "//a///b/", "/data/a/b/s.json"},
        {"s", "/../../etc", "/data/%2E%2E/%2E%2E/etc/s.json"},
        {"../../x", "/.", "/data/%2E/%2E%2E%2F%2E%2E%2Fx.json"},
    };
    // Empty segments from repeated slashes are dropped, while ".." segments become %2E%2E folders
    // below the base.
    for (auto& c : cases)
        EXPECT_EQ(sharedObjectFile(base, c.name, c.path).string(), c.file) << c.name << " " << c.path;
}
