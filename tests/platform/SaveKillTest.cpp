// A process killed at any moment while it saves leaves the last save it saw written, or a newer
// one, whole: never a mix of two, never nothing after a save was written. The writing process is
// this test program itself, started again to run only the disabled case below, once with frames
// that wait for their saves (the headless runner) and once with frames that go on while the save
// is written (the window), where a newer save replaces one not yet started.
//
// The kill moment follows the writer's progress, not the clock alone: each round waits until the
// writer has reported a chosen number of written generations, then kills it at a random point of
// the next write (a fraction of the length a write has been seen to take). So the share of kills
// after a written save is the same on any machine, however loaded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "TempDirectory.h"
#include "platform/storage/FileWriteQueue.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJsonReader.h"
#include "platform/value/Array.h"

extern char** environ;

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kDirVariable = "QUORVTOLV_KILL_TEST_DIR";
constexpr const char* kWaitVariable = "QUORVTOLV_KILL_TEST_WAIT";
// The three levels of the episode, each a grid of the save's size.
constexpr int kLevels = 3, kViews = 140, kItems = 106;
// Only against a writer that hangs: no test's outcome depends on it.
constexpr auto kHangGuard = std::chrono::seconds(120);

// Generation g of the save: the first cell of every row and the first progress entry hold g.
ArrayRef saveGrid() {
    auto levels = std::make_shared<Array>();
    for (int l = 0; l < kLevels; ++l) {
        auto grid = std::make_shared<Array>();
        for (int v = 0; v < kViews; ++v) grid->push(Array::filled(kItems, Value(0)));
        levels->push(grid);
    }
    return levels;
}

void stamp(const ArrayRef& levels, const ArrayRef& progress, int generation) {
    for (int l = 0; l < kLevels; ++l) {
        auto grid = levels->at(l).asArray();
        for (int v = 0; v < kViews; ++v) grid->at(v).asArray()->put(0, Value(generation));
    }
    progress->put(0, Value(generation));
}

// The generation of the stored file; -1 when it is not one whole generation.
int storedGeneration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto parsed = readValueJson(s.str());
    if (!parsed.ok()) return -1;
    auto levels = parsed.data->get("levelsArray").asArray();
    auto progress = parsed.data->get("progressArray").asArray();
    if (!levels || !progress || levels->length() != kLevels) return -1;
    const Value generation = progress->at(0);
    for (int l = 0; l < kLevels; ++l) {
        auto grid = levels->at(l).asArray();
        if (!grid || grid->length() != kViews) return -1;
        for (int v = 0; v < kViews; ++v) {
            auto row = grid->at(v).asArray();
            if (!row || row->length() != kItems || !(row->at(0) == generation)) return -1;
        }
    }
    return generation.isNumber() ? static_cast<int>(generation.asNumber()) : -1;
}

// How long one write of the save takes here and now: the same content, written once.
Clock::duration oneWrite() {
    TempDirectory dir;
    auto so = std::make_shared<SharedObject>("calibration", dir.path() / "calibration.json");
    auto levels = saveGrid();
    auto progress = Array::filled(10, Value(0));
    so->data()->set("levelsArray", levels);
    so->data()->set("progressArray", progress);
    stamp(levels, progress, 1);
    const auto start = Clock::now();
    so->flush();
    return Clock::now() - start;
}

// The writing process, started with its output on a pipe; what it printed, line by line.
class Writer {
public:
    Writer(const std::filesystem::path& dir, bool waitEachFrame) {
        int pipeEnds[2];
        EXPECT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back(std::string(kDirVariable) + "=" + dir.string());
        env.push_back(std::string(kWaitVariable) + "=" + (waitEachFrame ? "1" : "0"));
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = "/proc/self/exe", filter = "--gtest_filter=SaveKillTest.DISABLED_WritingProcess",
                    also = "--gtest_also_run_disabled_tests";
        char* argv[] = {self.data(), filter.data(), also.data(), nullptr};
        EXPECT_EQ(::posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        out_ = pipeEnds[0];
    }
    ~Writer() {
        kill();
        if (out_ >= 0) ::close(out_);
    }

    // Reads until the condition holds; false at the writer's end or when it stays silent too long.
    template <class Condition>
    bool readUntil(Condition done) {
        while (!done()) {
            if (!readSome(kHangGuard)) return false;
        }
        return true;
    }
    // Reads what comes until the moment.
    void readUntil(Clock::time_point moment) {
        for (auto now = Clock::now(); now < moment && open_; now = Clock::now())
            readSome(std::chrono::duration_cast<std::chrono::milliseconds>(moment - now) +
                     std::chrono::milliseconds(1));
    }
    void kill() {
        if (pid_ < 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // Everything it printed before it died.
        while (open_) readSome(kHangGuard);
    }

    bool ready() const { return ready_; }
    int writtenCount() const { return writtenCount_; }
    int lastWritten() const { return lastWritten_; }
    int skipped() const { return skipped_; }
    // The time between the last two "written" lines, when there were two.
    std::optional<Clock::duration> lastInterval() const { return interval_; }

private:
    // False when nothing came within the time given, or at the end of the output.
    bool readSome(std::chrono::milliseconds within) {
        if (!open_) return false;
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(within.count())) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(out_, buf, sizeof buf);
        if (n <= 0) {
            open_ = false;
            return false;
        }
        const auto now = Clock::now();
        pending_.append(buf, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            line(pending_.substr(0, end), now);
        return true;
    }
    void line(const std::string& text, Clock::time_point at) {
        if (text == "ready") ready_ = true;
        if (text.rfind("written ", 0) != 0) return;
        const int generation = std::stoi(text.substr(8));
        skipped_ += generation - lastWritten_ - 1;
        lastWritten_ = generation;
        ++writtenCount_;
        if (lastLineAt_) interval_ = at - *lastLineAt_;
        lastLineAt_ = at;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool open_ = true;
    std::string pending_;
    bool ready_ = false;
    int writtenCount_ = 0, lastWritten_ = 0, skipped_ = 0;
    std::optional<Clock::time_point> lastLineAt_;
    std::optional<Clock::duration> interval_;
};

}  // namespace

// The writing process: a frame loop that saves a new generation every frame and prints each
// generation its outcome says is on disk. Its frames wait for their writes, as the headless
// runner's do, or go on while the write runs (a couple of milliseconds apart), as the window's do.
// Killed by the test below.
TEST(SaveKillTest, DISABLED_WritingProcess) {
    const char* dir = std::getenv(kDirVariable);
    const char* wait = std::getenv(kWaitVariable);
    if (!dir || !wait) GTEST_SKIP() << "run by KillAtAnyMomentLeavesAWholeGeneration";
    const bool waitEachFrame = std::string(wait) == "1";
    FileWriteQueue::setWaitEachFrame(waitEachFrame);
    SharedObject::setDataDirectory(dir);
    auto so = SharedObject::getLocal("QuorvTolvSave4");
    auto levels = saveGrid();
    auto progress = Array::filled(10, Value(0));
    so->data()->set("levelsArray", levels);
    so->data()->set("progressArray", progress);
    std::printf("ready\n");
    std::fflush(stdout);
    for (int generation = 1;; ++generation) {
        stamp(levels, progress, generation);
        so->flushInBackground([generation](const std::string& status) {
            if (status == "flushed") std::printf("written %d\n", generation);
            std::fflush(stdout);
        });
        if (!waitEachFrame) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        FileWriteQueue::runFrame();
    }
}

TEST(SaveKillTest, KillAtAnyMomentLeavesAWholeGeneration) {
    constexpr int kKills = 20;
    // Generations the writer reports before the kill: most rounds kill after a written save.
    constexpr int kMostWrittenFirst = 3;
    struct Mode {
        const char* name;
        bool waitEachFrame;
    };
    for (const Mode& mode :
         {Mode{"frames wait for their saves", true}, Mode{"frames go on while saving", false}}) {
        SCOPED_TRACE(mode.name);
        std::mt19937 random(24);
        Clock::duration writeLength = oneWrite();
        int corrupt = 0, lost = 0, withWrites = 0, skipped = 0;
        for (int round = 0; round < kKills; ++round) {
            const int writtenFirst = std::uniform_int_distribution(0, kMostWrittenFirst)(random);
            const double into = std::uniform_real_distribution(0.0, 1.0)(random);
            TempDirectory dir;
            Writer writer(dir.path(), mode.waitEachFrame);
            ASSERT_TRUE(writer.readUntil([&] { return writer.ready(); }))
                << "the writing process did not start";
            ASSERT_TRUE(writer.readUntil([&] { return writer.writtenCount() >= writtenFirst; }))
                << "the writing process stopped writing";
            // The next write is under way: the kill lands somewhere in it.
            writer.readUntil(Clock::now() + std::chrono::duration_cast<Clock::duration>(writeLength * into));
            writer.kill();
            if (auto interval = writer.lastInterval()) writeLength = *interval;

            const int written = writer.lastWritten();
            withWrites += written > 0;
            skipped += writer.skipped();
            const auto file = dir.path() / "QuorvTolvSave4.json";
            if (!std::filesystem::exists(file)) {
                lost += written > 0;
                continue;
            }
            const int stored = storedGeneration(file);
            if (stored < 0)
                ++corrupt;
            else if (stored < written)
                ++lost;
        }
        std::printf(
            "kill test, %s: %d kills, %d after a written save, %d corrupt, %d lost, %d generations "
            "replaced before their write\n",
            mode.name, kKills, withWrites, corrupt, lost, skipped);
        EXPECT_EQ(corrupt, 0);
        EXPECT_EQ(lost, 0);
        EXPECT_GT(withWrites, kKills / 2) << "most kills should come after some writes";
        // A frame that waits has its save written before the next frame saves again.
        if (mode.waitEachFrame) {
            EXPECT_EQ(skipped, 0);
        }
    }
}
