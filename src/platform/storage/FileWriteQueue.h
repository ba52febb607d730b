#pragma once
// The stored objects' writing thread. A flush hands over a snapshot (ValueSnapshot.h); its text is
// made, written, synced and renamed into place here (AtomicFile.h), so no frame waits for the disk.
//
// Writes of one file reach the disk in the order they were asked for, and a write that has not
// started yet is replaced by a newer one of the same file (only the newest content counts). The
// outcomes come back on the game's thread: collect(), once a frame, runs the callbacks of the
// finished writes in the order the writes were asked for; waitFor() and the end of the session
// wait for the writes first. Nothing of the game runs on the writing thread: it only reads its
// snapshots and writes files.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Session.h"
#include "platform/storage/ValueSnapshot.h"

namespace platform {

class FileWriteQueue {
public:
    static constexpr SessionTier kSessionTier = SessionTier::Services;

    struct Outcome {
        // TooLarge: the text is above kMaxStoredFileBytes (AtomicFile.h), so nothing is written.
        enum class Status { Written, FolderFailed, WriteFailed, TooLarge };
        Status status = Status::Written;
        std::string error;      // for the failures
        std::size_t bytes = 0;  // the text's size
    };
    using Done = std::function<void(const Outcome&)>;

    // The session's queue (its thread starts with the first write).
    static FileWriteQueue& current();
    // The session's queue when it has been made, else null.
    static FileWriteQueue* existing();

    // Set by each frame loop: on by the headless runner (on the virtual clock), whose frames then
    // wait for the writes asked for so far, so their outcomes land on the same frame every run; off
    // by the window, whose frames must never wait for the disk.
    static void setWaitEachFrame(bool wait);
    // Once a frame: collect(), or waitForAll() under setWaitEachFrame.
    static void runFrame();

    FileWriteQueue() = default;
    // Waits for every write and runs the outstanding callbacks.
    ~FileWriteQueue();
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    void submit(std::filesystem::path file, ValueSnapshot snapshot, std::size_t sizeHint, Done done);
    // Runs the callbacks of the writes finished so far.
    void collect();
    // Blocks until the file's writes are on disk, then collect().
    void waitFor(const std::filesystem::path& file);
    // Blocks until every write is on disk, then collect().
    void waitForAll();

private:
    struct Job {
        std::filesystem::path file;
        ValueSnapshot snapshot;
        std::size_t sizeHint = 0;
        Done done;
        Outcome outcome;
    };
    void work();
    static void write(Job& job);
    bool busyWith(const std::filesystem::path* file) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::unique_ptr<Job>> pending_;
    std::optional<std::filesystem::path> runningFile_;
    std::deque<std::unique_ptr<Job>> finished_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
