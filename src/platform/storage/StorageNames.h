#pragma once
// File names of local shared objects. A name keeps its letters, digits, "_" and "-"; every other
// byte (of its UTF-8 form) becomes %XX, so "." "/" and "%" can never form a path step or collide
// with another name. A local path other than "" and "/" becomes sub-folders, each segment encoded
// by the same rule (empty segments are skipped).

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::string encodeStorageName(std::string_view name);
// <dataDirectory>/<encoded path segments>/<encoded name>.json
std::filesystem::path sharedObjectFile(const std::filesystem::path& dataDirectory, std::string_view name,
                                       std::string_view localPath);

}  // namespace platform
