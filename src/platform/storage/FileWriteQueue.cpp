/*
 * Runs file writes on one background thread and hands their outcomes back on the caller's thread.
 * submit() queues a job in pending_, replacing a pending job for the same path, and starts the
 * thread on first use. work() moves each job through write() into finished_ and signals idle_.
 * collect() runs the finished callbacks outside the lock, after waitFor() and waitForAll() have
 * blocked on idle_ until busyWith() reports nothing left.
 */
#include "platform/storage/FileWriteQueue.h"

#include <atomic>

#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {
// Process-wide rather than part of a session, and set without mutex_, so it is atomic.
std::atomic<bool> waitEachFrame{false};
}  // namespace

FileWriteQueue& FileWriteQueue::current() {
    return Session::current().part<FileWriteQueue>();
}

FileWriteQueue* FileWriteQueue::existing() {
    return Session::current().findPart<FileWriteQueue>();
}

void FileWriteQueue::setWaitEachFrame(bool wait) {
    waitEachFrame = wait;
}

void FileWriteQueue::runFrame() {
    // existing() rather than current(), so a frame with no writes never creates the queue or its
    // thread.
    FileWriteQueue* queue = existing();
    if (!queue) return;
    if (waitEachFrame)
        queue->waitForAll();
    else
        queue->collect();
}

FileWriteQueue::~FileWriteQueue() {
    // Draining first runs every outstanding callback; only then is the thread told to stop, and
    // work() returns only once pending_ is empty.
    waitForAll();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void FileWriteQueue::submit(std::filesystem::path file, ValueSnapshot snapshot, std::size_t sizeHint,
                            Done done) {
    {
        std::lock_guard lock(mutex_);
        // Only pending_ is searched. A job already inside write() is left alone, so a newer write
        // of that file is appended and runs after it. The replaced job's done is dropped without
        // being called.
        for (auto& job : pending_) {
            if (job->file != file) continue;
            // Not started yet: the newer content takes its place.
            job->snapshot = std::move(snapshot);
            job->sizeHint = sizeHint;
            job->done = std::move(done);
            return;
        }
        auto job = std::make_unique<Job>();
        job->file = std::move(file);
        job->snapshot = std::move(snapshot);
        job->sizeHint = sizeHint;
        job->done = std::move(done);
        pending_.push_back(std::move(job));
        // The thread starts lazily and under the lock, so two submits cannot both start it.
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void FileWriteQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Returns only when stopping_ is set and pending_ is empty, so jobs queued before shutdown
        // are still written.
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;
        std::unique_ptr<Job> job = std::move(pending_.front());
        pending_.pop_front();
        // runningFile_ keeps busyWith() true for this file while the lock is released for the slow
        // write.
        runningFile_ = job->file;
        lock.unlock();
        write(*job);
        lock.lock();
        runningFile_.reset();
        finished_.push_back(std::move(job));
        // notify_all, because several callers may be waiting on different files.
        idle_.notify_all();
    }
}

void FileWriteQueue::write(Job& job) {
    const std::string text = job.snapshot.text(job.sizeHint);
    job.snapshot = {};  // its copies go with the last snapshot that shares them
    std::string error;
    if (text.size() > kMaxStoredFileBytes) {
        job.outcome = {Outcome::Status::TooLarge, {}, text.size()};
    } else if (!createFolder(job.file.parent_path(), error)) {
        job.outcome = {Outcome::Status::FolderFailed, error, 0};
    } else if (!writeFileAtomically(job.file, text, error)) {
        job.outcome = {Outcome::Status::WriteFailed, error, 0};
    } else {
        job.outcome = {Outcome::Status::Written, {}, text.size()};
    }
}

// The callbacks run with mutex_ released, so one of them may submit again. They run in the order
// the jobs left pending_.
void FileWriteQueue::collect() {
    std::deque<std::unique_ptr<Job>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (auto& job : done)
        if (job->done) job->done(job->outcome);
}

// The caller must hold mutex_. A null file asks whether anything at all is queued or running.
bool FileWriteQueue::busyWith(const std::filesystem::path* file) const {
    if (!file) return !pending_.empty() || runningFile_;
    if (runningFile_ && *runningFile_ == *file) return true;
    for (const auto& job : pending_)
        if (job->file == *file) return true;
    return false;
}

void FileWriteQueue::waitFor(const std::filesystem::path& file) {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return !busyWith(&file); });
    }
    collect();
}

void FileWriteQueue::waitForAll() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return !busyWith(nullptr); });
    }
    collect();
}

}  // namespace platform
