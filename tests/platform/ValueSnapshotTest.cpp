// A stored object's copies reuse what did not change, and still give the text of the tree as it is.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/storage/ValueJsonWriter.h"
#include "platform/storage/ValueSnapshot.h"
#include "platform/value/Array.h"
#include "platform/value/Function.h"

using namespace platform;

namespace {

ArrayRef grid(int rows, int columns) {
    auto g = std::make_shared<Array>();
    for (int r = 0; r < rows; ++r) g->push(Array::filled(columns, Value(0)));
    return g;
}

ArrayRef row(const ObjectRef& root, const char* key, int index) {
    return root->get(key).asArray()->at(index).asArray();
}

}  // namespace

// Every way the game changes a list, each followed by a copy that must equal a fresh encoding.
TEST(ValueSnapshotTest, EveryKindOfChangeShowsInTheNextCopy) {
    auto root = std::make_shared<Object>();
    root->set("levelsArray", grid(6, 5));
    root->set("extraArray", grid(6, 5));
    auto shared = Array::filled(4, Value(0));
    root->set("inventArray", Array::of({shared, shared, Array::of({7})}));
    root->set("progressArray", Array::filled(10, Value(0)));

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"put", [&] { row(root, "levelsArray", 2)->put(1, Value(-1)); }},
        {"write through items()", [&] { row(root, "levelsArray", 3)->items()[4] = Value(2); }},
        {"push", [&] { row(root, "levelsArray", 0)->push(Value(9)); }},
        {"pop", [&] { row(root, "levelsArray", 0)->pop(); }},
        {"length", [&] { row(root, "levelsArray", 1)->setLength(2); }},
        {"splice", [&] { row(root, "levelsArray", 4)->splice(0, 3); }},
        {"a small list in a row",
         [&] {
             row(root, "extraArray", 1)->put(3, Value(Array::of({1, 2})));
         }},
        {"inside that small list", [&] { row(root, "extraArray", 1)->at(3).asArray()->put(0, Value(5)); }},
        {"deeper still",
         [&] {
             auto small = row(root, "extraArray", 1)->at(3).asArray();
             small->put(1, Value(Array::of({3})));
         }},
        {"deepest",
         [&] { row(root, "extraArray", 1)->at(3).asArray()->at(1).asArray()->put(0, Value("text")); }},
        {"a shared list", [&] { shared->put(2, Value(44)); }},
        {"a row replaced",
         [&] {
             root->get("levelsArray").asArray()->put(5, Array::of({8, 8}));
         }},
        {"a grid replaced", [&] { root->set("extraArray", grid(2, 3)); }},
        {"a plain object in a row",
         [&] {
             auto o = std::make_shared<Object>();
             o->set("k", 1);
             row(root, "levelsArray", 2)->put(0, Value(o));
         }},
        {"that object changed",
         [&] { row(root, "levelsArray", 2)->at(0).asObject()->set("k", Value(Array::of({2}))); }},
        {"a function in a row",
         [&] { row(root, "levelsArray", 3)->put(0, Value(Function::make(Function::Action([] {})))); }},
        {"a key", [&] { root->set("$extra", Value(true)); }},
        {"the progress", [&] { root->get("progressArray").asArray()->put(7, Value(0.5)); }},
    };
    ValueSnapshotter snapshotter;
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(snapshotter.take(*root).text(), writeValueJson(*root).text) << what;
    }
}

// A list that goes away and a new one made in its place (possibly at the same address, with the
// same number of writes) is never taken for the old one.
TEST(ValueSnapshotTest, ANewListIsNeverTakenForTheOneItReplaced) {
    auto root = std::make_shared<Object>();
    ValueSnapshotter snapshotter;
    for (int round = 0; round < 50; ++round) {
        root->set("list", Array::filled(3, Value(round)));
        EXPECT_EQ(snapshotter.take(*root).text(), writeValueJson(*root).text) << round;
    }
}

TEST(ValueSnapshotTest, ACycleIsStoredAsNullAndReportedEachTime) {
    auto root = std::make_shared<Object>();
    auto loop = Array::of({1});
    loop->push(loop);
    root->set("loop", Array::of({loop}));
    ValueSnapshotter snapshotter;
    for (int i = 0; i < 2; ++i) {
        auto copy = snapshotter.take(*root);
        EXPECT_TRUE(copy.hadCycle());
        EXPECT_EQ(copy.text(), R"({"loop":[[1,null]]})");
    }
    loop->items().clear();  // break the cycle for the leak check
    EXPECT_FALSE(snapshotter.take(*root).hadCycle());
}

// The copy stays as it was taken while the tree changes, and its text can be made on another thread.
TEST(ValueSnapshotTest, ACopyKeepsTheTreeAsItWasAndIsWrittenElsewhere) {
    auto root = std::make_shared<Object>();
    root->set("levelsArray", grid(3, 3));
    ValueSnapshotter snapshotter;
    auto before = snapshotter.take(*root);
    const std::string expected = writeValueJson(*root).text;
    row(root, "levelsArray", 1)->put(1, Value(5));
    root->set("later", Value(1));
    auto after = snapshotter.take(*root);
    std::string written;
    std::thread([&] { written = before.text(); }).join();
    EXPECT_EQ(written, expected);
    EXPECT_EQ(after.text(), writeValueJson(*root).text);
}
