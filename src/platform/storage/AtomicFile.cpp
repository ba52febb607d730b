/*
 * Reads and writes stored files with POSIX calls. readWholeFile reads a regular file up to
 * kMaxStoredFileBytes. writeFileAtomically writes and syncs a temporary file, renames it over the
 * target, then syncs the folder. moveFileAside renames a bad file to a fresh stamped name. A test
 * hook, set under a mutex, can abandon a write just before the rename.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

namespace platform {

namespace {

// Set by a test's thread while the writing thread may be calling it: each call takes its own copy.
std::mutex& writeHookMutex() {
    static std::mutex mutex;
    return mutex;
}
AtomicWriteHook& writeHook() {
    static AtomicWriteHook hook;
    return hook;
}
// Copies the hook under the lock, so the hook itself runs without holding the mutex.
AtomicWriteHook currentWriteHook() {
    std::lock_guard lock(writeHookMutex());
    return writeHook();
}

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, reporting the error a deferred write may only show here.
    bool close() {
        int fd = fd_;
        // The descriptor is given up first, so the destructor never closes it again, even when
        // close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Syncing the folder makes the rename itself durable, not only the file's data.
bool syncDirectory(const std::filesystem::path& dir, std::string& error) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        error = systemError("open folder");
        return false;
    }
    if (::fsync(fd.get()) != 0) {
        error = systemError("sync folder");
        return false;
    }
    return true;
}

// A compact UTC stamp of digits plus T and Z, usable in a file name.
std::string utcStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

AtomicWriteHook setAtomicWriteHook(AtomicWriteHook hook) {
    std::lock_guard lock(writeHookMutex());
    // Hands back the previous hook so a test can restore it.
    AtomicWriteHook old = std::move(writeHook());
    writeHook() = std::move(hook);
    return old;
}

FileReadResult readWholeFile(const std::filesystem::path& file) {
    FileReadResult result;
    // Non-blocking, so a FIFO put in place of the file cannot hang the game; it is then refused below.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        // A missing file is not an error; the result keeps its default Missing status.
        if (errno == ENOENT) return result;
        result.status = FileReadResult::Status::Failed;
        result.error = systemError("open");
        return result;
    }
    struct stat st {};
    // Refuses directories, FIFOs and devices.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.status = FileReadResult::Status::Failed;
        result.error = "not a regular file";
        return result;
    }
    if (static_cast<std::size_t>(st.st_size) > kMaxStoredFileBytes) {
        result.status = FileReadResult::Status::Failed;
        result.error = "larger than " + std::to_string(kMaxStoredFileBytes >> 20) + " MiB";
        return result;
    }
    result.content.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (true) {
        if (done == result.content.size()) {
            // The file may have grown since fstat; read on in chunks, still within the limit.
            if (result.content.size() >= kMaxStoredFileBytes) break;
            // Example: a file that grew past fstat's 100 bytes gets room for 65536 more on each
            // round, capped at the limit. Reading stops once the buffer reaches the limit.
            result.content.resize(std::min(result.content.size() + 65536, kMaxStoredFileBytes));
        }
        ssize_t n = ::read(fd.get(), result.content.data() + done, result.content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileReadResult::Status::Failed;
            result.error = systemError("read");
            result.content.clear();
            return result;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Shrinks the buffer to the bytes actually read.
    result.content.resize(done);
    result.status = FileReadResult::Status::Ok;
    return result;
}

std::string folderProblem(const std::filesystem::path& dir) {
    std::error_code ec;
    // Walks from the folder up through its parents, skipping missing levels until one exists.
    for (auto at = dir; !at.empty(); at = at.parent_path()) {
        const auto status = std::filesystem::symlink_status(at, ec);
        if (status.type() == std::filesystem::file_type::not_found) {
            // At the root, whose parent is itself, the walk ends with no problem.
            if (at == at.parent_path()) break;
            continue;
        }
        // status() follows symbolic links, so a link to a folder counts as a folder; a broken
        // link, or a link to anything else, is reported.
        if (std::filesystem::is_directory(std::filesystem::status(at, ec))) return {};
        return at.string() + " is not a folder";
    }
    return {};
}

bool createFolder(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::string& error) {
    const auto dir = file.parent_path();
    if (!createFolder(dir, error)) {
        error = "create folder: " + error;
        return false;
    }
    auto temporary = file;
    temporary += ".tmp";
    {
        // A temporary file left by an interrupted write is replaced, never written through.
        ::unlink(temporary.c_str());
        // Together with the unlink above, O_EXCL ensures a new file is opened; mode 0600 limits it
        // to the owner.
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            error = systemError("create temporary file");
            return false;
        }
        std::size_t done = 0;
        // Loops because write() may take fewer bytes than asked, or be interrupted.
        while (done < content.size()) {
            ssize_t n = ::write(fd.get(), content.data() + done, content.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                error = systemError("write");
                ::unlink(temporary.c_str());
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        // Syncing before the rename keeps the new name from pointing at unwritten data. close() is
        // checked too, because it can report a deferred write error.
        if (::fsync(fd.get()) != 0 || !fd.close()) {
            error = systemError("sync");
            ::unlink(temporary.c_str());
            return false;
        }
    }
    // A false return leaves the temporary file in place, as a crash would; the next write replaces
    // it.
    if (const AtomicWriteHook hook = currentWriteHook(); hook && !hook(temporary)) {
        error = "interrupted before the rename";
        return false;
    }
    // rename() replaces the target in one step, so readers see either the old file or the new one.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = systemError("rename");
        ::unlink(temporary.c_str());
        return false;
    }
    // A failed folder sync reports failure even though the new content is already in place.
    return syncDirectory(dir, error);
}

std::optional<std::filesystem::path> moveFileAside(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".bad-" + utcStamp();
    // Tries the bare stamp first, then the suffixes -1 through -999.
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path target = n == 0 ? base : base + "-" + std::to_string(n);
        // RENAME_NOREPLACE: an earlier bad file with the same stamp is never overwritten.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            std::string ignored;
            // Best effort: a failed folder sync does not undo the move.
            syncDirectory(file.parent_path(), ignored);
            return target;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without RENAME_NOREPLACE: a hard link fails just as safely on a taken name.
            if (::link(file.c_str(), target.c_str()) == 0) {
                ::unlink(file.c_str());
                // The link gave the file its new name before the old name was removed.
                return target;
            }
            if (errno == EEXIST) continue;
        }
        error = systemError("move aside");
        return std::nullopt;
    }
    error = "move aside: too many bad files with the same time stamp";
    return std::nullopt;
}

}  // namespace platform
