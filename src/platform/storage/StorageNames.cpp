/*
 * Turns shared-object names and local paths into file paths under the data folder,
 * percent-encoding every byte other than letters, digits, '_' and '-'.
 */
#include "platform/storage/StorageNames.h"

namespace platform {

namespace {
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}  // namespace

std::string encodeStorageName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name) {
        if (keptAsIs(c)) {
            out += static_cast<char>(c);
        } else {
            // Uppercase hex of the byte: for example, '.' becomes %2E and a space becomes %20.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::filesystem::path sharedObjectFile(const std::filesystem::path& dataDirectory, std::string_view name,
                                       std::string_view localPath) {
    std::filesystem::path file = dataDirectory;
    std::size_t start = 0;
    // The <= lets the last segment, which ends at the string's end, be handled. For example,
    // "/games//x/" gives the segments games and x, and the empty pieces are skipped.
    while (start <= localPath.size()) {
        std::size_t end = localPath.find('/', start);
        if (end == std::string_view::npos) end = localPath.size();
        if (end > start) file /= encodeStorageName(localPath.substr(start, end - start));
        start = end + 1;
    }
    file /= encodeStorageName(name) + ".json";
    return file;
}

}  // namespace platform
