#pragma once
// File operations of the shared-object store that never leave a half-written file behind:
// writing goes to "<file>.tmp", which is synced and then renamed over the file (and the folder is
// synced), so after a crash at any point the file holds either the old or the new content in full.
// A bad file is moved aside to "<file>.bad-<UTC time>[-n]", never overwriting anything.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct FileReadResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string content;
    std::string error;  // for Failed
};

// Files above this size are refused unread, and nothing larger is written. The game's save is
// about 0.6 MB, 3.4 MB with every list it grows at its bound; what a file holds costs memory and
// start-up time in proportion to its size (a file of small numbers grows about twentyfold in
// memory), so the bound stays a little over twice the largest save.
constexpr std::size_t kMaxStoredFileBytes = 8u << 20;

FileReadResult readWholeFile(const std::filesystem::path& file);

// Writes the content atomically (creating missing folders). False, with the reason, on failure.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string& error);

// Why nothing can be stored in the folder, without creating it: "" when it is a folder or its
// nearest existing ancestor is one (it can then be made), else what stands in the way.
std::string folderProblem(const std::filesystem::path& dir);

// Creates the folder and its missing parents. False, with the reason, on failure.
bool createFolder(const std::filesystem::path& dir, std::string& error);

// Moves the file aside; returns where it went, or nothing (with the reason) when it could not.
std::optional<std::filesystem::path> moveFileAside(const std::filesystem::path& file, std::string& error);

// Test seam: called after the temporary file is written and synced, before the rename. Returning
// false abandons the write there, as a crash at that moment would.
using AtomicWriteHook = std::function<bool(const std::filesystem::path& temporary)>;
AtomicWriteHook setAtomicWriteHook(AtomicWriteHook hook);

}  // namespace platform
