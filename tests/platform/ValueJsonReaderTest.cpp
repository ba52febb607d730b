// Reading the stored form back: lists keep their items in order whatever mix of kinds they hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/storage/ValueJsonReader.h"
#include "platform/value/Array.h"

using namespace platform;

namespace {

// The items of a list as text, nested lists in brackets, so that order and kind show at once.
std::string itemsOf(const Value& v) {
    if (auto a = v.asArray()) {
        std::string out = "[";
        for (std::size_t i = 0; i < a->length(); ++i) out += (i ? "," : "") + itemsOf(a->at(i));
        return out + "]";
    }
    if (v.isUndefined()) return "undefined";
    if (v.isNull()) return "null";
    if (v.isNumber() && std::isnan(v.asNumber())) return "NaN";
    if (v.isString()) return "'" + v.asString() + "'";
    if (v.isObject()) return "{" + std::to_string(v.asObject()->dynamicSlots().size()) + "}";
    return v.toString();
}

}  // namespace

TEST(ValueJsonReaderTest, ListsKeepEveryItemInPlaceWhateverTheMixOfKinds) {
    const struct {
        const char* text;
        const char* items;
    } cases[] = {
        {R"([1, 2.5, -3, 1e21])", "[1,2.5,-3,1e+21]"},
        {R"(["a", 1, true, 2, null, 3])", "['a',1,true,2,null,3]"},
        {R"([1, [2, "b", [3, {"$num": "NaN"}, 4], 5], {"k": 1}, 6])", "[1,[2,'b',[3,NaN,4],5],{1},6]"},
        {R"([{"$undefined": true}, 7, [], [[]], 8, {"$num": "-Infinity"}])",
         "[undefined,7,[],[[]],8,-Infinity]"},
        {R"([[1, 2], [3, [4, 5]], 6])", "[[1,2],[3,[4,5]],6]"},
        {R"(["x", "y"])", "['x','y']"},
        {R"([])", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = readValueJson(std::string(R"({"list": )") + c.text + R"(, "after": [9, "z"]})");
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(itemsOf(read.data->get("list")), c.items);
        // A list read before another does not leave items behind for it.
        EXPECT_EQ(itemsOf(read.data->get("after")), "[9,'z']");
    }
}
