#pragma once
// The runtime's local shared object: a named dictionary (`data`) kept on disk between runs.
// getLocal(name, localPath) returns the same object for the same name and path within a run and
// loads it from "<data folder>/<path>/<name>.json" on first use (see StorageNames.h, AtomicFile.h,
// ValueJsonWriter.h). A file that cannot be read or is not a stored object is moved aside with one
// trace line and the object starts empty. flush() writes atomically and answers
// SharedObjectFlushStatus::FLUSHED, or FAILED (it never raises, never pends); a run of failures is
// traced once, with the first one's reason, and once more when a flush is written again.
// flushInBackground() takes a copy of `data` and leaves the writing to the storage thread
// (FileWriteQueue.h): the game's saves during play use it, so no frame waits for the disk.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/storage/ValueSnapshot.h"

namespace platform {

class SharedObject : public EventDispatcher {
public:
    static std::shared_ptr<SharedObject> getLocal(const std::string& name, const std::string& localPath = "",
                                                  bool secure = false);

    // The folder holding the stored objects: $XDG_DATA_HOME/quorvtolv, else ~/.local/share/quorvtolv,
    // (read when first needed) until set (--data-dir, tests); an empty path goes back to that
    // default. Objects already handed out keep their files.
    static void setDataDirectory(std::filesystem::path dir);
    static std::filesystem::path dataDirectory();
    // Forgets every object handed out (tests; a new run), once the writes asked for are on disk.
    // Unflushed data is lost, as at exit.
    static void resetRegistry();

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "SharedObject"; }

    // The stored dictionary: its dynamic properties are the keys. The same object for the whole
    // run: clear() and discardStored() empty it rather than replace it.
    const ObjectRef& data() const { return data_; }
    // Writes `data` to disk and waits for it. minDiskSpace is accepted for the runtime's interface
    // and not needed.
    std::string flush(int minDiskSpace = 0);
    // Takes a copy of `data` (only the lists changed since the last copy are read) and returns at
    // once; the copy is written on the storage thread. `done` gets FLUSHED or FAILED on the game's
    // thread once a frame has collected the outcome, after the trace lines flush() would write.
    // A newer flush of this object before this one has started replaces it (its `done` is dropped).
    using FlushDone = std::function<void(const std::string& status)>;
    void flushInBackground(FlushDone done = {});
    // Waits until this object's writes are on disk and their outcomes are collected.
    void waitForFlushes();
    // Empties `data` and deletes the stored file.
    void clear();
    // For callers that found the stored content unusable (a save of the wrong shape): moves the
    // file aside with one trace line naming the reason, and empties `data`.
    void discardStored(const std::string& reason);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Bytes of the last flush or load.
    std::size_t size() const { return size_; }
    // Flushes that failed since the last one that was written (0 while saving works). A failing
    // disk is said once: the first failure is traced with its reason, the rest only counted, and
    // the next written flush says how many failed ("saving works again after N failed saves").
    int failedSavesInARow() const { return failedSaves_; }

    SharedObject(std::string name, std::filesystem::path file);

private:
    void load();
    void emptyData();
    void moveAside(const std::string& reason);
    // Counts a flush's outcome; `why` (traced only for the first failure of a run of them) for a failure.
    void countOutcome(bool written, const std::string& why);

    std::string name_;
    std::filesystem::path file_;
    ObjectRef data_;
    std::size_t size_ = 0;
    // Set when a bad file could not be moved aside: flushing would overwrite it, so it is refused.
    std::string blockedReason_;
    int failedSaves_ = 0;
    // Remembers the lists of the last flush, so the next copy reads only what changed.
    ValueSnapshotter snapshotter_;
};

using SharedObjectRef = std::shared_ptr<SharedObject>;

}  // namespace platform
