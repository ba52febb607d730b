// The stored form of a value tree, byte for byte: the file a save of this state has always made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/storage/ValueJsonWriter.h"
#include "platform/storage/ValueSnapshot.h"
#include "platform/value/Array.h"
#include "platform/value/Function.h"

using namespace platform;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(QUORVTOLV_PLATFORM_EXPECTED_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A save-shaped tree (grids of item states with small world lists) with every kind of value the
// stored form knows, numbers of every size and texts that need escaping.
ObjectRef savedTree() {
    auto root = std::make_shared<Object>();
    auto grid = std::make_shared<Array>();
    for (int view = 0; view < 20; ++view) {
        auto row = Array::filled(106, Value(0));
        for (int item = 0; item < 106; item += 7)
            row->put(item, Value((view + item) % 3 == 0 ? -1 : item % 5 + 1));
        if (view % 4 == 0) row->put(3, Value(Array::of({1, 2.5, -3})));
        grid->push(row);
    }
    root->set("levelsArray", Array::of({Array::of({}), grid}));
    root->set("numbers", Array::of({0,
                                    -0.0,
                                    1.5,
                                    -7,
                                    10,
                                    99,
                                    100,
                                    -100,
                                    1e21,
                                    1e-7,
                                    123456789012,
                                    kNaN,
                                    kInf,
                                    -kInf,
                                    9007199254740991.0,
                                    9007199254740992.0,
                                    -9007199254740994.0,
                                    1e15,
                                    0.1 + 0.2,
                                    5e-324,
                                    1.7976931348623157e308,
                                    -2147483648.0,
                                    4294967296.0}));
    auto holes = Array::of({1});
    holes->put(3, Value(2));
    root->set("holes", holes);
    root->set("flags", Array::of({true, false, nullptr, Value()}));
    auto inner = std::make_shared<Object>();
    inner->set("text",
               "g\xC3\xBC"
               "n \"quoted\" \\ \n\t\x01 bad \xFF\xC3 end \xF0\x9F\x98\x80");
    inner->set("$num", "a key that looks like a marker");
    inner->set("nothing", Value());
    inner->set("skipped", Value(Function::make(Function::Action([] {}))));
    root->set("inner", inner);
    root->set("calls", Array::of({Value(Function::make(Function::Action([] {}))), 1}));
    root->set("progressArray", Array::of({0, 3, 14, 0, 0, 0, 0, 3, 0, 0}));
    // Numbers outside lists, empty and nested containers, objects inside lists, keys to escape.
    auto nested = std::make_shared<Object>();
    nested->set("count", 42);
    nested->set("ratio", -0.5);
    nested->set("tiny", -1e-300);
    nested->set("empty", std::make_shared<Object>());
    nested->set("emptyList", Array::of({}));
    nested->set("key \"with\"\\ escapes\n", 7);
    auto deeper = std::make_shared<Object>();
    deeper->set("name", "");
    deeper->set("list", Array::of({Array::of({}), Array::of({-0.0, 12.25, -99, kNaN})}));
    nested->set("deeper", deeper);
    root->set("nested", nested);
    auto mixed = Array::of({std::make_shared<Object>(), "x", 3, Array::of({Array::of({-10, 1e100})})});
    mixed->put(6, Value(-123456.5));
    root->set("mixed", mixed);
    return root;
}

}  // namespace

TEST(ValueJsonWriterTest, WritesTheStoredFormByteForByte) {
    const auto out = writeValueJson(*savedTree());
    EXPECT_FALSE(out.hadCycle);
    if (const char* update = std::getenv("QUORVTOLV_UPDATE_GOLDEN"); update && *update == '1')
        std::ofstream(std::string(QUORVTOLV_PLATFORM_EXPECTED_DIR) + "/stored_tree.json", std::ios::binary)
            << out.text;
    EXPECT_EQ(out.text, fixture("stored_tree.json"));
}

// The copy the writing thread encodes gives the same bytes, the first time and when it reuses lists.
TEST(ValueJsonWriterTest, TheWritingThreadsCopyWritesTheSameBytes) {
    const auto tree = savedTree();
    ValueSnapshotter snapshotter;
    for (int copy = 0; copy < 2; ++copy) {
        const ValueSnapshot snapshot = snapshotter.take(*tree);
        EXPECT_FALSE(snapshot.hadCycle());
        EXPECT_EQ(snapshot.text(), fixture("stored_tree.json")) << "copy " << copy;
    }
}

// The length measured without keeping the text is the text's, for every kind of value and for
// trees far longer than the measure's buffer (long lists of numbers, long texts, many of them).
TEST(ValueJsonWriterTest, TheStoredLengthIsTheTextsLength) {
    auto large = std::make_shared<Object>();
    auto rows = std::make_shared<Array>();
    for (int row = 0; row < 300; ++row) rows->push(Array::filled(1024 + row, Value(-123456.25 + row)));
    large->set("rows", rows);
    large->set("text", std::string(200000, '"'));
    large->set("tree", savedTree());
    for (const ObjectRef& tree : {savedTree(), ObjectRef(large), std::make_shared<Object>()})
        EXPECT_EQ(storedLength(*tree), writeValueJson(*tree).text.size());
}

// A reference back to an enclosing object is stored as null and reported; the same object met
// twice side by side is no cycle.
TEST(ValueJsonWriterTest, ACycleIsStoredAsNull) {
    auto selfObject = std::make_shared<Object>();
    selfObject->set("a", 1);
    selfObject->set("self", selfObject);
    auto selfList = Array::of({1});
    selfList->push(selfList);
    auto parent = std::make_shared<Object>();
    parent->set("list", Array::of({parent, Array::of({parent})}));
    auto shared = std::make_shared<Object>();
    shared->set("x", 1);
    auto siblings = std::make_shared<Object>();
    siblings->set("a", shared);
    siblings->set("b", Array::of({shared, shared}));

    struct Case {
        const char* what;
        ObjectRef root;
        const char* text;
        bool hadCycle;
    };
    const Case cases[] = {
        {"an object holding itself", selfObject, R"({"a":1,"self":null})", true},
        {"a list holding itself", selfList, "[1,null]", true},
        {"lists holding their object", parent, R"({"list":[null,[null]]})", true},
        {"one object twice", siblings, R"({"a":{"x":1},"b":[{"x":1},{"x":1}]})", false},
    };
    for (const Case& c : cases) {
        const auto out = writeValueJson(*c.root);
        EXPECT_EQ(out.text, c.text) << c.what;
        EXPECT_EQ(out.hadCycle, c.hadCycle) << c.what;
    }
    // The cycles above would keep these alive.
    selfObject->set("self", Value());
    selfList->pop();
    parent->set("list", Value());
}
