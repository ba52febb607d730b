/*
 * Hands out one SharedObject per stored file in each session and loads it from disk on first
 * request. Its data is written either by flush(), which waits, or on the FileWriteQueue thread by
 * flushInBackground(). A file that fails to read or parse is moved aside and the object starts
 * empty; if it cannot be moved, blockedReason_ refuses flushes. Outcomes return through a callback
 * that updates size_ and the failure count. clear(), discardStored() and resetRegistry() wait for
 * queued writes first, so a late write cannot recreate what they remove.
 */
#include "platform/storage/SharedObject.h"

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileWriteQueue.h"
#include "platform/storage/SharedObjectFlushStatus.h"
#include "platform/storage/StorageNames.h"
#include "platform/storage/ValueJsonReader.h"

namespace platform {

namespace {

// Process-wide and kept across sessions; it stays unset until dataDirectory() fills in the default
// or setDataDirectory() picks one.
std::optional<std::filesystem::path>& chosenDirectory() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

// The objects of a run by file path; the data folder itself is a setting of the process.
struct StoredObjects {
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    std::map<std::string, std::shared_ptr<SharedObject>> objects;
};
// Keyed by the full file path, so the same name, local path and data folder give back the same
// object within a session.
std::map<std::string, std::shared_ptr<SharedObject>>& registry() {
    return Session::current().part<StoredObjects>().objects;
}

std::filesystem::path defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. For example, XDG_DATA_HOME=data with HOME=/home/u falls
    // through to /home/u/.local/share/..., and with neither variable set the folder goes under the
    // current directory.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "quorvtolv";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "quorvtolv";
    return std::filesystem::current_path() / "quorvtolv-data";
}

}  // namespace

// The secure flag is unused. The path is built from the data folder at call time, so a later
// setDataDirectory() does not move objects already registered.
std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name, const std::string& localPath,
                                                     bool) {
    auto file = sharedObjectFile(dataDirectory(), name, localPath);
    auto& objects = registry();
    auto it = objects.find(file.string());
    if (it != objects.end()) return it->second;
    auto so = std::make_shared<SharedObject>(name, file);
    // Loaded before it is registered, so a load that moves the file aside happens only once per
    // session.
    so->load();
    objects.emplace(file.string(), so);
    return so;
}

void SharedObject::setDataDirectory(std::filesystem::path dir) {
    if (dir.empty())
        chosenDirectory().reset();
    else
        chosenDirectory() = std::move(dir);
}

std::filesystem::path SharedObject::dataDirectory() {
    if (!chosenDirectory()) chosenDirectory() = defaultDataDirectory();
    return *chosenDirectory();
}

void SharedObject::resetRegistry() {
    if (auto* queue = FileWriteQueue::existing()) queue->waitForAll();
    registry().clear();
}

SharedObject::SharedObject(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)), data_(std::make_shared<Object>()) {}

const PropertyTable& SharedObject::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&EventDispatcher::classProperties());
        t.add("data", {[](const Object& o) { return Value(static_cast<const SharedObject&>(o).data()); }});
        t.add("size", {[](const Object& o) {
                  return Value(static_cast<double>(static_cast<const SharedObject&>(o).size()));
              }});
        return t;
    }();
    return table;
}

void SharedObject::load() {
    FileReadResult read = readWholeFile(file_);
    // A missing file is the normal first run: data stays empty and size_ stays 0.
    if (read.status == FileReadResult::Status::Missing) return;
    if (read.status == FileReadResult::Status::Failed) {
        // No file can be there when its folder cannot exist: nothing to move aside or protect.
        if (auto problem = folderProblem(file_.parent_path()); !problem.empty()) {
            trace("SharedObject \"" + name_ + "\": the data folder " + file_.parent_path().string() +
                  " cannot be created (" + problem + "); starting empty");
            return;
        }
        moveAside("unreadable (" + read.error + ")");
        return;
    }
    ValueJsonInput parsed = readValueJson(read.content);
    if (!parsed.ok()) {
        moveAside("not a stored object (" + parsed.error + ")");
        return;
    }
    data_ = std::move(parsed.data);
    // size_ is the byte count of the file as read, and it becomes the size hint of the next
    // background write.
    size_ = read.content.size();
}

void SharedObject::emptyData() {
    // The same dictionary stays: callers may hold on to `data`.
    while (!data_->dynamicSlots().empty()) data_->remove(data_->dynamicSlots().back()->name);
    size_ = 0;
}

void SharedObject::moveAside(const std::string& reason) {
    // Data is emptied before the move, so the object starts empty whether or not the move
    // succeeds.
    emptyData();
    std::string error;
    auto moved = moveFileAside(file_, error);
    if (moved) {
        trace("SharedObject \"" + name_ + "\": " + file_.string() + " " + reason + "; moved aside to " +
              moved->string() + ", starting empty");
    } else {
        // Keep the file: flushes are refused rather than overwrite what could not be moved away.
        blockedReason_ = "the bad file could not be moved aside (" + error + ")";
        trace("SharedObject \"" + name_ + "\": " + file_.string() + " " + reason + "; " + blockedReason_ +
              ", starting empty");
    }
}

std::string SharedObject::flush(int) {
    // FAILED stays the answer unless the callback runs. The callback runs at once when flushes are
    // blocked, or before waitForFlushes() returns, because that wait ends with collect().
    std::string status = SharedObjectFlushStatus::FAILED;
    flushInBackground([&status](const std::string& s) { status = s; });
    waitForFlushes();
    return status;
}

namespace {

// The trace line of a write that failed.
std::string whyNotWritten(const std::string& name, const std::filesystem::path& file,
                          const FileWriteQueue::Outcome& outcome) {
    using Status = FileWriteQueue::Outcome::Status;
    const std::string object = "SharedObject \"" + name + "\": ";
    switch (outcome.status) {
        case Status::FolderFailed:
            return object + "not written to " + file.string() + ": the data folder " +
                   file.parent_path().string() + " cannot be created (" + outcome.error + ")";
        case Status::WriteFailed:
            return object + "could not write " + file.string() + " (" + outcome.error + ")";
        // Shifting by 20 divides by 2^20, so the MiB figure is rounded down.
        case Status::TooLarge:
            // The next start would refuse such a file; the one on disk stays.
            return object + "not written to " + file.string() + ": " + std::to_string(outcome.bytes) +
                   " bytes, more than the " + std::to_string(kMaxStoredFileBytes >> 20) +
                   " MiB a stored object may have";
        case Status::Written:
            break;
    }
    // Written yields an empty string, and that string is passed on only for failures.
    return {};
}

}  // namespace

void SharedObject::flushInBackground(FlushDone done) {
    std::string error;
    if (!blockedReason_.empty()) {
        // Try once more: the folder may have become writable, or the file may be gone.
        waitForFlushes();
        std::error_code ec;
        if (!std::filesystem::exists(file_, ec) || moveFileAside(file_, error)) blockedReason_.clear();
    }
    if (!blockedReason_.empty()) {
        countOutcome(false, "SharedObject \"" + name_ + "\": not written to " + file_.string() + ": " +
                                blockedReason_);
        if (done) done(SharedObjectFlushStatus::FAILED);
        return;
    }
    // The snapshot is taken on the caller's thread, so later changes to data are not part of this
    // write.
    ValueSnapshot snapshot = snapshotter_.take(*data_);
    if (snapshot.hadCycle())
        trace("SharedObject \"" + name_ + "\": a value contains itself; stored as null there");
    // A weak pointer, so a queued write keeps no object alive after resetRegistry(). name and file
    // are copied so a failure can still be traced once the object is gone.
    std::weak_ptr<Object> self = weak_from_this();
    FileWriteQueue::current().submit(
        file_, std::move(snapshot), size_,
        [self, name = name_, file = file_, done = std::move(done)](const FileWriteQueue::Outcome& outcome) {
            const bool written = outcome.status == FileWriteQueue::Outcome::Status::Written;
            if (auto object = std::static_pointer_cast<SharedObject>(self.lock())) {
                // Only a written flush updates size_, and that value is the next write's size
                // hint.
                if (written) object->size_ = outcome.bytes;
                object->countOutcome(written, written ? std::string() : whyNotWritten(name, file, outcome));
            } else if (!written) {
                trace(whyNotWritten(name, file, outcome));
            }
            if (done) done(written ? SharedObjectFlushStatus::FLUSHED : SharedObjectFlushStatus::FAILED);
        });
}

void SharedObject::countOutcome(bool written, const std::string& why) {
    if (!written) {
        // A full disk fails every save for as long as it is full: the first one says why.
        if (failedSaves_++ == 0) trace(why);
        return;
    }
    if (failedSaves_ > 0)
        trace("SharedObject \"" + name_ + "\": saving works again after " + std::to_string(failedSaves_) +
              (failedSaves_ == 1 ? " failed save" : " failed saves"));
    failedSaves_ = 0;
}

void SharedObject::waitForFlushes() {
    if (auto* queue = FileWriteQueue::existing()) queue->waitFor(file_);
}

void SharedObject::clear() {
    waitForFlushes();  // a write still to come would bring the file back
    emptyData();
    std::error_code ec;
    // remove() with an error_code reports no error for a missing file. Data is emptied even when
    // the deletion fails.
    std::filesystem::remove(file_, ec);
    if (ec)
        trace("SharedObject \"" + name_ + "\": could not delete " + file_.string() + " (" + ec.message() +
              ")");
}

void SharedObject::discardStored(const std::string& reason) {
    waitForFlushes();
    std::error_code ec;
    // With no file there is nothing to move aside, so only data is emptied. Otherwise moveAside()
    // may leave the file in place and block later flushes.
    if (!std::filesystem::exists(file_, ec)) {
        emptyData();
        trace("SharedObject \"" + name_ + "\": " + reason + "; starting empty");
        return;
    }
    moveAside("discarded: " + reason);
}

}  // namespace platform
