/*
 * Tests SharedObject storage against a temporary data folder. It covers round trips of values
 * through the JSON file, one object per name and path, escaping of names, atomic replacement under
 * a simulated crash, and rate-limited tracing of failing saves. It also covers moving bad,
 * oversized or non-file entries aside, clear and discardStored, self-containing values, and the
 * default folder taken from the environment. The fixture resets the registry and points the data
 * folder at dir_ before each test. reopen resets the registry again so that getLocal reads the
 * file anew, as the next run of the program would. TraceCapture collects the trace lines that the
 * tests count.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include "TempDirectory.h"
#include "platform/core/Trace.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/SharedObjectFlushStatus.h"
#include "platform/value/Array.h"

using namespace platform;

namespace {

class SharedObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedObject::resetRegistry();
        SharedObject::setDataDirectory(dir_.path());
    }
    void TearDown() override {
        // Removes any hook a test installed so it cannot reach the next test's saves.
        setAtomicWriteHook(nullptr);
        SharedObject::resetRegistry();
    }
    // The object as the next run sees it.
    SharedObjectRef reopen(const std::string& name, const std::string& path = "") {
        // Dropping the registry forces getLocal to build a new object from the stored file instead
        // of returning the cached one.
        SharedObject::resetRegistry();
        return SharedObject::getLocal(name, path);
    }
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void writeFile(const std::filesystem::path& p, const std::string& content) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir) {
        // Only file names, sorted, so tests can compare them without the temporary folder's path
        // and in a fixed order.
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    TempDirectory dir_;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST_F(SharedObjectTest, ValueTreeRoundTripsThroughTheFile) {
    auto so = SharedObject::getLocal("QuorvTolvSave4");
    auto inner = std::make_shared<Object>();
    // Non-ASCII UTF-8 bytes, quotes, a backslash, a newline, a tab and a control character, all of
    // which must come back byte for byte.
    inner->set("text",
               "g\xC3\xBC"
               "n \"quoted\" \\ \n\t\x01");
    // The keys "$num" and "$$x" use the same spelling as the marker that the bad-file cases show
    // inside stored values. They must still come back as ordinary entries with their own values.
    inner->set("$num", "a key that looks like a marker");
    inner->set("$$x", 1);
    inner->set("nothing", Value());
    // Negative zero, huge and tiny exponents, NaN and both infinities. The checks below expect
    // each one back, including the sign of -0.0.
    so->data()->set("numbers", Array::of({0, -0.0, 1.5, -7, 1e21, 1e-7, 123456789012, kNaN, kInf, -kInf}));
    // Integers near the 53-bit mantissa limit, 0.1 + 0.2, the smallest subnormal and the largest
    // finite double, compared exactly after reload.
    so->data()->set("exact", Array::of({9007199254740991.0, 9007199254740992.0, -9007199254740994.0, 1e15,
                                        0.1 + 0.2, 5e-324, 1.7976931348623157e308}));
    so->data()->set("flags", Array::of({true, false, nullptr, Value()}));
    so->data()->set("nested", Array::of({Array::of({1, 2}), Array::of({}), inner}));
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);

    auto back = reopen("QuorvTolvSave4");
    // A different object, so the checks below read what was parsed from the file, not the live
    // data.
    ASSERT_NE(back, so);
    auto numbers = back->data()->get("numbers").asArray();
    ASSERT_NE(numbers, nullptr);
    ASSERT_EQ(numbers->length(), 10u);
    EXPECT_EQ(numbers->at(0), Value(0));
    EXPECT_TRUE(std::signbit(numbers->at(1).asNumber()));
    EXPECT_EQ(numbers->at(2), Value(1.5));
    EXPECT_EQ(numbers->at(4), Value(1e21));
    EXPECT_EQ(numbers->at(5), Value(1e-7));
    EXPECT_EQ(numbers->at(6), Value(123456789012.0));
    EXPECT_TRUE(std::isnan(numbers->at(7).asNumber()));
    EXPECT_EQ(numbers->at(8), Value(kInf));
    EXPECT_EQ(numbers->at(9), Value(-kInf));
    EXPECT_EQ(back->data()->get("exact").asArray()->items(), so->data()->get("exact").asArray()->items());
    auto flags = back->data()->get("flags").asArray();
    EXPECT_EQ(flags->items(), (std::vector<Value>{true, false, nullptr, Value()}));
    auto nested = back->data()->get("nested").asArray();
    EXPECT_EQ(nested->at(0).asArray()->items(), (std::vector<Value>{1, 2}));
    EXPECT_EQ(nested->at(1).asArray()->length(), 0u);
    auto innerBack = nested->at(2).asObject();
    EXPECT_EQ(innerBack->get("text"), inner->get("text"));
    EXPECT_EQ(innerBack->get("$num"), Value("a key that looks like a marker"));
    EXPECT_EQ(innerBack->get("$$x"), Value(1));
    // A key holding an empty Value is still present after reload; it is not dropped.
    EXPECT_TRUE(innerBack->hasDynamic("nothing"));
    // Four top-level keys: numbers, exact, flags and nested.
    EXPECT_EQ(back->data()->dynamicSlots().size(), 4u);
}

TEST_F(SharedObjectTest, SameNameAndPathGiveTheSameObject) {
    auto a = SharedObject::getLocal("analytics", "/");
    EXPECT_EQ(SharedObject::getLocal("analytics", "/"), a);
    // An empty path and "/" give the same object, while any other path gives a separate one.
    EXPECT_EQ(SharedObject::getLocal("analytics", ""), a);  // "/" is the data folder itself
    EXPECT_NE(SharedObject::getLocal("analytics", "/other"), a);
    EXPECT_EQ(a->file(), dir_.path() / "analytics.json");
}

TEST_F(SharedObjectTest, NamesCannotLeaveTheDataFolder) {
    auto so = SharedObject::getLocal("../escape", "/../up");
    so->data()->set("k", 1);
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    // Both the path's ".." segment and the name's dots and slash are percent-escaped, so the file
    // lands two folders inside the data folder and nothing is written beside it.
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "%2E%2E" / "up" / "%2E%2E%2Fescape.json"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path().parent_path() / "escape.json"));
}

TEST_F(SharedObjectTest, CrashBetweenWriteAndRenameKeepsTheOldSave) {
    auto so = SharedObject::getLocal("QuorvTolvSave4");
    so->data()->set("progressArray", Array::of({1, 2, 3}));
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    const std::string old = readFile(so->file());

    so->data()->set("progressArray", Array::of({9, 9, 9}));
    // The hook runs after the temporary file is written and before it replaces the stored file.
    // Returning false stops the save at that point, as a crash there would.
    setAtomicWriteHook([](const std::filesystem::path& temporary) {
        EXPECT_TRUE(std::filesystem::exists(temporary));  // the new content is complete on disk...
        return false;                                     // ...and the process dies here
    });
    TraceCapture trace;
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FAILED);
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(readFile(so->file()), old);

    setAtomicWriteHook(nullptr);
    auto next = reopen("QuorvTolvSave4");
    EXPECT_EQ(next->data()->get("progressArray").asArray()->items(), (std::vector<Value>{1, 2, 3}));
    // The left-over temporary file does not stand in the way of the next save.
    next->data()->set("progressArray", Array::of({4}));
    EXPECT_EQ(next->flush(), SharedObjectFlushStatus::FLUSHED);
    EXPECT_EQ(reopen("QuorvTolvSave4")->data()->get("progressArray").asArray()->items(),
              (std::vector<Value>{4}));
}

// A disk that fails every save (full, gone) is said once when saving starts failing and once when
// it works again, with the number of saves that failed in between; a failure of another kind in
// the same run is counted with the rest.
TEST_F(SharedObjectTest, AFailingDiskIsSaidOnceAndCountedUntilSavingWorksAgain) {
    auto so = SharedObject::getLocal("QuorvTolvSave4");
    bool failing = false;
    // Returning true lets the write go on; `failing` switches the simulated disk between working
    // and broken.
    setAtomicWriteHook([&failing](const std::filesystem::path&) { return !failing; });
    struct Step {
        int saves;
        bool fail;
        std::vector<std::string> traced;  // a part of each line traced, in order
    };
    // Each step runs `saves` flushes and lists the trace lines expected during that step. For
    // example, 1 + 40 failures in a row produce the single "41 failed saves" line at the next
    // success.
    const Step steps[] = {
        {2, false, {}},
        {1, true, {"could not write"}},  // the first failure says why
        {40, true, {}},                  // the others are counted
        {1, false, {"saving works again after 41 failed saves"}},
        {3, false, {}},
        {1, true, {"could not write"}},
        {1, false, {"saving works again after 1 failed save"}},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(step++);
        failing = s.fail;
        TraceCapture trace;
        for (int i = 0; i < s.saves; ++i)
            EXPECT_EQ(so->flush(),
                      s.fail ? SharedObjectFlushStatus::FAILED : SharedObjectFlushStatus::FLUSHED);
        ASSERT_EQ(trace.lines().size(), s.traced.size());
        for (std::size_t i = 0; i < s.traced.size(); ++i)
            EXPECT_NE(trace.lines()[i].find(s.traced[i]), std::string::npos) << trace.lines()[i];
    }
    EXPECT_EQ(so->failedSavesInARow(), 0);

    // A folder that cannot be made fails as silently as the writes after the first failure.
    failing = true;
    TraceCapture trace;
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FAILED);
    setAtomicWriteHook(nullptr);
    std::filesystem::remove_all(dir_.path());
    writeFile(dir_.path(), "a file where the data folder should be");
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FAILED);
    EXPECT_EQ(so->failedSavesInARow(), 2);
    // With the blocking file gone, the folder can be made again and the next flush succeeds.
    std::filesystem::remove(dir_.path());
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    ASSERT_EQ(trace.lines().size(), 2u);
    EXPECT_NE(trace.lines()[0].find("could not write"), std::string::npos) << trace.lines()[0];
    EXPECT_NE(trace.lines()[1].find("saving works again after 2 failed saves"), std::string::npos)
        << trace.lines()[1];
}

TEST_F(SharedObjectTest, BadFilesAreMovedAsideWithOneTraceLine) {
    // Each content must be refused on load: not JSON, cut short, not an object at top level,
    // empty, an unknown marker value, bytes that are not valid UTF-8, and nesting 2000 levels
    // deep.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "this is not JSON"},
        {"truncated", "{\"levelsArray\":[[1,2"},
        {"top level array", "[1,2,3]"},
        {"top level number", "42"},
        {"empty", ""},
        {"unknown number marker", "{\"a\":{\"$num\":\"many\"}}"},
        {"invalid UTF-8", "{\"a\":\"\xFF\"}"},
        {"too deep", "{\"a\":" + std::string(2000, '[') + std::string(2000, ']') + "}"},
    };
    for (auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        // A fresh folder and registry for each case, so files left by one case are not counted in
        // the next.
        TempDirectory dir;
        SharedObject::setDataDirectory(dir.path());
        SharedObject::resetRegistry();
        writeFile(dir.path() / "QuorvTolvSave4.json", content);
        TraceCapture trace;
        auto so = SharedObject::getLocal("QuorvTolvSave4");
        EXPECT_TRUE(so->data()->dynamicSlots().empty());
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_NE(trace.lines()[0].find("moved aside"), std::string::npos) << trace.lines()[0];
        auto files = filesIn(dir.path());
        ASSERT_EQ(files.size(), 1u);
        // The moved file starts with the stored name followed by ".bad-"; the rest of its name is
        // not checked here.
        EXPECT_EQ(files[0].string().rfind("QuorvTolvSave4.json.bad-", 0), 0u) << files[0];
        EXPECT_EQ(readFile(dir.path() / files[0]), content);  // kept as it was
    }
}

TEST_F(SharedObjectTest, MovedAsideFilesNeverOverwriteEachOther) {
    // The same name is made bad three times and reopened each time. All three contents must
    // survive, so every moved-aside name differs.
    for (int i = 0; i < 3; ++i) {
        writeFile(dir_.path() / "s.json", "bad " + std::to_string(i));
        TraceCapture trace;
        reopen("s");
    }
    auto files = filesIn(dir_.path());
    ASSERT_EQ(files.size(), 3u);
    std::set<std::string> contents;
    for (auto& f : files) contents.insert(readFile(dir_.path() / f));
    EXPECT_EQ(contents, (std::set<std::string>{"bad 0", "bad 1", "bad 2"}));
}

TEST_F(SharedObjectTest, DiscardStoredMovesTheFileAsideAndEmptiesTheData) {
    auto so = SharedObject::getLocal("QuorvTolvSave4");
    so->data()->set("levelsArray", "not a grid");
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    auto data = so->data();
    TraceCapture trace;
    // The reason given is carried into the one trace line.
    so->discardStored("levelsArray is not a list");
    EXPECT_EQ(so->data(), data);  // a caller's reference to `data` still reaches the stored object
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("levelsArray is not a list"), std::string::npos);
    EXPECT_TRUE(so->data()->dynamicSlots().empty());
    // Memory is emptied, the stored file is gone, and the old content lives on in the one
    // moved-aside file.
    EXPECT_FALSE(std::filesystem::exists(so->file()));
    auto files = filesIn(dir_.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(readFile(dir_.path() / files[0]).find("not a grid"), std::string::npos);
}

TEST_F(SharedObjectTest, ClearEmptiesAndDeletes) {
    auto so = SharedObject::getLocal("analytics", "/");
    so->data()->set("utma", 1);
    so->flush();
    // clear empties memory and removes the file, so a reopen finds nothing stored.
    so->clear();
    EXPECT_TRUE(so->data()->dynamicSlots().empty());
    EXPECT_FALSE(std::filesystem::exists(so->file()));
    EXPECT_TRUE(reopen("analytics", "/")->data()->dynamicSlots().empty());
}

TEST_F(SharedObjectTest, UnwritableFolderFailsWithOneTraceLine) {
    // A regular file named blocker stands where the object's folder must be made.
    writeFile(dir_.path() / "blocker", "a file where a folder should be");
    auto so = SharedObject::getLocal("s", "/blocker");
    so->data()->set("k", 1);
    TraceCapture trace;
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FAILED);
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(so->data()->get("k"), Value(1));  // memory stays authoritative
}

TEST_F(SharedObjectTest, ADataFolderThatCannotBeCreatedIsTracedAsSuch) {
    // A file stands where the data folder (or one of its parents) should be.
    writeFile(dir_.path() / "blocker", "a file where a folder should be");
    // The file blocks both the folder itself and a folder below it. getLocal traces once that the
    // folder cannot be one, without moving anything aside, and the flush then traces once that it
    // cannot be created.
    for (const char* path : {"/blocker", "/blocker/deeper"}) {
        SCOPED_TRACE(path);
        SharedObject::resetRegistry();
        TraceCapture trace;
        auto so = SharedObject::getLocal("s", path);
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_NE(trace.lines()[0].find("data folder"), std::string::npos) << trace.lines()[0];
        EXPECT_NE(trace.lines()[0].find("blocker is not a folder"), std::string::npos) << trace.lines()[0];
        EXPECT_EQ(trace.lines()[0].find("moved aside"), std::string::npos) << trace.lines()[0];
        trace.clear();
        so->data()->set("k", 1);
        EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FAILED);
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_NE(trace.lines()[0].find("cannot be created"), std::string::npos) << trace.lines()[0];
        EXPECT_EQ(trace.lines()[0].find("moved aside"), std::string::npos) << trace.lines()[0];
    }
    // Once the folder can be made, the next flush writes: nothing was blocked.
    SharedObject::resetRegistry();
    auto so = SharedObject::getLocal("s", "/blocker");
    // The object was made while the folder was blocked. Removing the file before the flush shows
    // that the flush tries to make the folder again rather than staying failed.
    std::filesystem::remove(dir_.path() / "blocker");
    so->data()->set("k", 2);
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    EXPECT_EQ(reopen("s", "/blocker")->data()->get("k"), Value(2));
}

TEST_F(SharedObjectTest, SelfContainingValueIsStoredAsNull) {
    auto so = SharedObject::getLocal("s");
    // The array holds itself. The flush still succeeds with one trace line, and the inner
    // reference is stored as null, so the reload gives [1, null].
    auto loop = Array::of({1});
    loop->push(loop);
    so->data()->set("loop", loop);
    TraceCapture trace;
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    EXPECT_EQ(trace.lines().size(), 1u);
    loop->items().clear();  // break the cycle for the leak check
    EXPECT_EQ(reopen("s")->data()->get("loop").asArray()->items(), (std::vector<Value>{1, nullptr}));
}

TEST_F(SharedObjectTest, SomethingOtherThanAFileIsMovedAsideWithoutWaiting) {
    // A named pipe and a folder take the file names the two objects load from. Opening the pipe
    // must not wait for a writer.
    ASSERT_EQ(::mkfifo((dir_.path() / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_.path() / "folder.json");
    for (const char* name : {"pipe", "folder"}) {
        TraceCapture trace;
        auto so = SharedObject::getLocal(name);
        EXPECT_EQ(trace.lines().size(), 1u) << name;
        so->data()->set("k", 1);
        EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED) << name;
    }
    // Four entries: the two moved-aside originals and the two new saves.
    EXPECT_EQ(filesIn(dir_.path()).size(), 4u);
}

TEST_F(SharedObjectTest, DefaultDataFolderFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/xdg", "/home/p", "/xdg/quorvtolv"},
        {nullptr, "/home/p", "/home/p/.local/share/quorvtolv"},
        {"", "/home/p", "/home/p/.local/share/quorvtolv"},
        {"relative/path", "/home/p", "/home/p/.local/share/quorvtolv"},  // the XDG rule: ignore relative
    };
    auto restore = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    // The variables are copied before they change and put back afterwards, because setenv may
    // invalidate pointers that getenv returned and later tests read these variables.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::optional<std::string> savedXdg = xdg ? std::optional<std::string>(xdg) : std::nullopt;
    const std::optional<std::string> savedHome = home ? std::optional<std::string>(home) : std::nullopt;
    for (auto& c : cases) {
        restore("XDG_DATA_HOME", c.xdg);
        ::setenv("HOME", c.home, 1);
        // An empty path makes the data folder default again, so dataDirectory() follows the
        // variables just set.
        SharedObject::setDataDirectory({});
        EXPECT_EQ(SharedObject::dataDirectory(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
    restore("XDG_DATA_HOME", savedXdg ? savedXdg->c_str() : nullptr);
    restore("HOME", savedHome ? savedHome->c_str() : nullptr);
}

TEST_F(SharedObjectTest, AFileLargerThanAStoredObjectMayBeIsMovedAsideUnreadAndNeverWritten) {
    // A well-formed stored object, one byte over the bound: refused for its size alone.
    const std::string head = "{\"a\":\"", tail = "\"}";
    // The padding takes the head and tail lengths off the total, so the file is exactly
    // kMaxStoredFileBytes + 1 bytes while staying well-formed.
    const std::string content =
        head + std::string(kMaxStoredFileBytes + 1 - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(content.size(), kMaxStoredFileBytes + 1);
    writeFile(dir_.path() / "s.json", content);
    {
        TraceCapture trace;
        auto so = reopen("s");
        EXPECT_TRUE(so->data()->dynamicSlots().empty());
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_NE(trace.lines()[0].find("unreadable (larger than 8 MiB); moved aside"), std::string::npos)
            << trace.lines()[0];
        auto files = filesIn(dir_.path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(readFile(dir_.path() / files[0]), content);  // kept byte for byte
    }
    // What the next start would refuse is not written; the stored file stays as it was.
    auto so = reopen("small");
    so->data()->set("a", "kept");
    ASSERT_EQ(so->flush(), SharedObjectFlushStatus::FLUSHED);
    const std::string kept = readFile(dir_.path() / "small.json");
    // The value alone is as long as the bound, so its key and punctuation push the serialized file
    // over it. The flush fails before writing, and small.json keeps its earlier content.
    so->data()->set("a", std::string(kMaxStoredFileBytes, 'x'));
    TraceCapture trace;
    EXPECT_EQ(so->flush(), SharedObjectFlushStatus::FAILED);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("more than the 8 MiB"), std::string::npos) << trace.lines()[0];
    EXPECT_EQ(readFile(dir_.path() / "small.json"), kept);
}
