// The stored objects' writing thread: order, replacement, outcomes on the game's thread, waiting.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "TempDirectory.h"
#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileWriteQueue.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/SharedObjectFlushStatus.h"
#include "platform/value/Array.h"

using namespace platform;

namespace {

// Holds the writing thread inside its first write until released. The hook shares the gate's
// state, so the writing thread may still be leaving it after the gate is gone.
class Gate {
public:
    // Every atomic write passes through this hook, which counts its entry, wakes any waiter and
    // then blocks until release sets open.
    Gate() : state_(std::make_shared<State>()) {
        setAtomicWriteHook([state = state_](const std::filesystem::path&) {
            std::unique_lock lock(state->mutex);
            ++state->entered;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->open; });
            return true;
        });
    }
    // Releasing before the hook is cleared lets a thread blocked inside it finish its write.
    ~Gate() {
        release();
        setAtomicWriteHook(nullptr);
    }
    void waitUntilEntered() {
        std::unique_lock lock(state_->mutex);
        // The predicate covers spurious wakeups and the case where the hook was entered before
        // this call.
        state_->changed.wait(lock, [this] { return state_->entered > 0; });
    }
    void release() {
        std::lock_guard lock(state_->mutex);
        state_->open = true;
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int entered = 0;
        bool open = false;
    };
    std::shared_ptr<State> state_;
};

class FileWriteQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts with an empty object registry and its data directory in a fresh
        // temporary folder, so object files do not carry over between tests.
        SharedObject::resetRegistry();
        SharedObject::setDataDirectory(dir_.path());
    }
    void TearDown() override { SharedObject::resetRegistry(); }
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    TempDirectory dir_;
};

}  // namespace

TEST_F(FileWriteQueueTest, WritesKeepTheirOrderAndANewerOneReplacesOneNotStarted) {
    auto so = SharedObject::getLocal("s");
    std::vector<std::string> outcomes;
    auto save = [&](int generation) {
        so->data()->set("k", generation);
        // Outcome callbacks only run when the game's thread collects them, so outcomes is only
        // touched from that thread.
        so->flushInBackground([&outcomes, generation](const std::string& status) {
            outcomes.push_back(std::to_string(generation) + status);
        });
    };
    {
        Gate gate;
        save(1);
        gate.waitUntilEntered();  // 1 is being written
        save(2);                  // waits its turn...
        save(3);                  // ...and is replaced by 3 before it starts
        // Collecting while write 1 is still held in the gate yields nothing, because no write has
        // finished.
        FileWriteQueue::current().collect();
        EXPECT_TRUE(outcomes.empty()) << "nothing has finished yet";
    }
    // The gate's destructor at the end of the block released write 1; waiting here lets 1 and then
    // 3 complete.
    so->waitForFlushes();
    // The replaced write 2 reports no outcome at all; only 1 and 3 report, in order.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"1flushed", "3flushed"}));
    EXPECT_EQ(readFile(so->file()), R"({"k":3})");
}

TEST_F(FileWriteQueueTest, ABackgroundFlushReturnsBeforeTheWriteAndTheFrameCollectsItsOutcome) {
    auto so = SharedObject::getLocal("s");
    so->data()->set("k", 1);
    std::string status;
    {
        Gate gate;
        so->flushInBackground([&status](const std::string& s) { status = s; });
        gate.waitUntilEntered();
        // The flush call has already returned while its write is held, and the file does not exist
        // yet.
        EXPECT_FALSE(std::filesystem::exists(so->file()));
    }
    // Finished on the writing thread; the outcome waits for the game's thread.
    while (FileWriteQueue::current().collect(), status.empty()) std::this_thread::yield();
    EXPECT_EQ(status, SharedObjectFlushStatus::FLUSHED);
    // size() agrees with the byte length of the file that was written.
    EXPECT_EQ(so->size(), readFile(so->file()).size());
}

TEST_F(FileWriteQueueTest, AFailedBackgroundWriteIsTracedWhenCollected) {
    std::filesystem::create_directories(dir_.path() / "blocked");
    // A regular file named sub stands where the object's folder has to be created, so the write
    // fails.
    std::ofstream(dir_.path() / "blocked" / "sub");  // a file where the object's folder should be
    auto so = SharedObject::getLocal("s", "/blocked/sub");
    so->data()->set("k", 1);
    TraceCapture trace;
    std::string status;
    so->flushInBackground([&status](const std::string& s) { status = s; });
    // Waiting also delivers the outcome, since status is checked next without any collect call.
    so->waitForFlushes();
    EXPECT_EQ(status, SharedObjectFlushStatus::FAILED);
    // The failure is reported both as a status and as exactly one trace line.
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(trace.contains("cannot be created"));
}

TEST_F(FileWriteQueueTest, TheEndOfTheSessionWaitsForTheWrites) {
    auto so = SharedObject::getLocal("s");
    const auto file = so->file();
    so->data()->set("k", Array::filled(50000, Value(7)));
    bool done = false;
    so->flushInBackground([&done](const std::string&) { done = true; });
    // Dropping the last shared pointer does not cancel the pending write.
    so = nullptr;
    Session::current().end();
    // Ending the session waited for the write and delivered its outcome.
    EXPECT_TRUE(done);
    // {"k":[ is 6 bytes, 50000 sevens with 49999 commas are 99999, and ]} is 2, so 6 + 99999 + 2 =
    // 100007 = 50000 * 2 + 7.
    EXPECT_EQ(readFile(file).size(), 50000u * 2 + 7);  // {"k":[7,7,...]}
}
