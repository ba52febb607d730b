// The stored form of a value tree, byte for byte: the file a save of this state has always made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/storage/ValueJsonWriter.h"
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
