// A process killed at any moment while it saves leaves the last save it saw written, or a newer
// one, whole: never a mix of two, never nothing after a save was written. The writing process is
// this test program itself, started again to run only the disabled case below.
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

namespace {

constexpr const char* kDirVariable = "QUORVTOLV_KILL_TEST_DIR";
// The three levels of the episode, each a grid of the save's size.
constexpr int kLevels = 3, kViews = 140, kItems = 106;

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

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child startWriter(const std::filesystem::path& dir) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kDirVariable) + "=" + dir.string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--gtest_filter=SaveKillTest.DISABLED_WritingProcess",
                also = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), also.data(), nullptr};
    Child child;
    EXPECT_EQ(::posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    child.out = pipeEnds[0];
    return child;
}

// Reads what the writer printed within the time given; returns false at its end.
bool readLines(int fd, std::string& text, std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return true;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        text.append(buf, static_cast<std::size_t>(n));
    }
}

int lastWritten(const std::string& text) {
    int last = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("written ", 0) == 0) last = std::stoi(line.substr(8));
    return last;
}

}  // namespace

// The writing process: saves a new generation every couple of milliseconds, as fast as a frame
// loop could ask, and prints each generation its outcome says is on disk. Killed by the test below.
TEST(SaveKillTest, DISABLED_WritingProcess) {
    const char* dir = std::getenv(kDirVariable);
    if (!dir) GTEST_SKIP() << "run by KillAtAnyMomentLeavesAWholeGeneration";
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
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        FileWriteQueue::current().collect();
    }
}

TEST(SaveKillTest, KillAtAnyMomentLeavesAWholeGeneration) {
    std::mt19937 random(24);
    constexpr int kKills = 20;
    int corrupt = 0, lost = 0, withWrites = 0;
    for (int round = 0; round < kKills; ++round) {
        TempDirectory dir;
        Child child = startWriter(dir.path());
        std::string text;
        // Up to the "ready" line, then a random moment within the writing.
        for (int i = 0; i < 200 && text.find("ready") == std::string::npos; ++i)
            if (!readLines(child.out, text, std::chrono::milliseconds(50))) break;
        ASSERT_NE(text.find("ready"), std::string::npos) << "the writing process did not start";
        readLines(child.out, text,
                  std::chrono::milliseconds(std::uniform_int_distribution(20, 1000)(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        readLines(child.out, text, std::chrono::milliseconds(0));
        while (readLines(child.out, text, std::chrono::milliseconds(10))) {
        }
        ::close(child.out);

        const int written = lastWritten(text);
        withWrites += written > 0;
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
    std::printf("kill test: %d kills, %d after a written save, %d corrupt, %d lost\n", kKills, withWrites,
                corrupt, lost);
    EXPECT_EQ(corrupt, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(withWrites, kKills / 2) << "most kills should come after some writes";
}
