/*
 * Checks SaveRecordValidator::check, which sorts a loaded save object into FirstRun, Valid or
 * Invalid, giving a problem text for Invalid. Each case starts from a freshly reset record stored
 * into an object, damages one part, and looks for that part's name, or a whole message, in the
 * problem. An empty object is the only first run. An object with something missing or malformed is
 * Invalid. SaveBounds sets how long grown lists may be, how deep world lists may nest, the largest
 * item number and the progress ranges, and fullData shows that values exactly at those bounds
 * still pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "shell/GridCells.h"
#include "shell/SaveRecord.h"
#include "shell/SaveRecordValidator.h"

using namespace platform;
using shell::SaveRecord;
using shell::SaveRecordValidator;
using Verdict = SaveRecordValidator::Verdict;

namespace {

// A reset record stored into a new object, in the shape check expects. The object keeps the arrays
// after the record is gone.
std::shared_ptr<Object> freshData() {
    SaveRecord record;
    record.reset(-1);
    auto data = std::make_shared<Object>();
    record.storeInto(*data);
    return data;
}

ArrayRef list(const Object& data, const char* key) {
    return data.get(key).asArray();
}

// A view's row of a level's grid, its own to write (a fresh grid's views share one row).
ArrayRef row(const Object& data, const char* key, int level, int view) {
    // Calls rowFor before any put, so the write cannot land in the row that the fresh grid's views
    // share.
    return shell::cells::rowFor(*list(data, key)->at(level).asArray(), view);
}

}  // namespace

// Only an object with no keys counts as a first run.
TEST(SaveRecordValidatorTest, OnlyAnEmptyDictionaryIsAFirstRun) {
    Object empty;
    EXPECT_EQ(SaveRecordValidator::check(empty).verdict, Verdict::FirstRun);
}

// Each non-empty object here lacks a usable levelsArray and is refused with levelsArray in the
// problem, even when it holds nothing the game writes. None of these cases is taken for a first
// run.
TEST(SaveRecordValidatorTest, APartialRecordIsRefusedNotTakenForAFirstRun) {
    struct Case {
        const char* name;
        std::function<void(Object&)> damage;
        const char* problem;
    } cases[] = {
        {"levels missing", [](Object& d) { d.remove("levelsArray"); }, "levelsArray"},
        {"levels null", [](Object& d) { d.set("levelsArray", Value(nullptr)); }, "levelsArray"},
        {"only progress and junk",
         [](Object& d) {
             // levelsArray is checked first: with it missing, the problem names it even though
             // extraArray is gone and inventArray is text.
             d.remove("levelsArray");
             d.remove("extraArray");
             d.set("inventArray", Value("junk"));
         },
         "levelsArray"},
        {"another key only",
         [](Object& d) {
             for (const char* key : {"levelsArray", "extraArray", "inventArray", "progressArray"})
                 d.remove(key);
             d.set("something", Value(1));
         },
         "levelsArray"},
    };
    for (auto& c : cases) {
        auto data = freshData();
        c.damage(*data);
        auto result = SaveRecordValidator::check(*data);
        EXPECT_EQ(result.verdict, Verdict::Invalid) << c.name;
        // The problem only has to contain the key, so the message's wording around it may change
        // without breaking the case.
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << c.name << ": " << result.problem;
    }
}

TEST(SaveRecordValidatorTest, AFreshOrPlayedRecordIsValid) {
    auto data = freshData();
    EXPECT_EQ(SaveRecordValidator::check(*data).verdict, Verdict::Valid);

    // What play leaves behind: frames, removed items, world lists, a grown inventory, progress.
    row(*data, "levelsArray", 1, 3)->put(9, Value(-2));
    // A world cell may hold a list that mixes numbers and text.
    row(*data, "extraArray", 1, 100)->put(0, Value(Array::of({1, 2, "a"})));
    // A world row may grow past 106 entries (here to 201) and hold true.
    row(*data, "extraArray", 2, 4)->put(200, Value(true));
    // An inventory may grow past its 103 slots.
    list(*data, "inventArray")->at(1).asArray()->put(110, Value(44));
    // Progress 101 at slot 1 and 10 at slot 7 pass. The cases below show that 11 at slot 7 and 140
    // at slot 2 fail.
    list(*data, "progressArray")->put(1, Value(101));
    list(*data, "progressArray")->put(7, Value(10));
    EXPECT_EQ(SaveRecordValidator::check(*data).verdict, Verdict::Valid);
}

// The expected text names the damaged part down to level and view, such as levelsArray[4] or
// extraArray[3] view 5, so a refusal says where the fault lies.
TEST(SaveRecordValidatorTest, BadRecordsAreRefusedWithTheirProblem) {
    struct Case {
        const char* name;
        std::function<void(Object&)> damage;
        const char* problem;
    } cases[] = {
        {"levels not a list", [](Object& d) { d.set("levelsArray", Value(5)); }, "levelsArray"},
        {"extra missing", [](Object& d) { d.remove("extraArray"); }, "extraArray"},
        {"invent short", [](Object& d) { list(d, "inventArray")->setLength(9); }, "inventArray"},
        {"progress missing", [](Object& d) { d.remove("progressArray"); }, "progressArray"},
        {"grid short", [](Object& d) { list(d, "levelsArray")->at(4).asArray()->setLength(139); },
         "levelsArray[4]"},
        {"row short", [](Object& d) { row(d, "levelsArray", 2, 7)->setLength(100); }, "view 7"},
        {"text cell", [](Object& d) { row(d, "levelsArray", 1, 3)->put(2, Value("x")); }, "non-number"},
        {"NaN cell", [](Object& d) { row(d, "levelsArray", 1, 3)->put(2, Value(std::nan(""))); },
         "non-number"},
        {"world row not a list", [](Object& d) { list(d, "extraArray")->at(3).asArray()->put(5, Value(1)); },
         "extraArray[3] view 5"},
        {"world value an object",
         [](Object& d) { row(d, "extraArray", 3, 5)->put(0, Value(std::make_shared<Object>())); },
         "extraArray[3] view 5"},
        {"inventory negative", [](Object& d) { list(d, "inventArray")->at(2).asArray()->put(0, Value(-3)); },
         "inventArray[2]"},
        {"inventory fraction", [](Object& d) { list(d, "inventArray")->at(2).asArray()->put(0, Value(1.5)); },
         "inventArray[2]"},
        {"progress long", [](Object& d) { list(d, "progressArray")->put(10, Value(0)); }, "progressArray"},
        {"story too far", [](Object& d) { list(d, "progressArray")->put(7, Value(11)); }, "progressArray[7]"},
        {"view too far", [](Object& d) { list(d, "progressArray")->put(2, Value(140)); }, "progressArray[2]"},
        {"progress text", [](Object& d) { list(d, "progressArray")->put(1, Value("3")); },
         "progressArray[1]"},
    };
    for (auto& c : cases) {
        auto data = freshData();
        c.damage(*data);
        auto result = SaveRecordValidator::check(*data);
        EXPECT_EQ(result.verdict, Verdict::Invalid) << c.name;
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << c.name << ": " << result.problem;
    }
}

// The loop below wraps 0 in a one-entry list ten times. That nests far past the depth of 4 the
// messages report, so the whole record is refused.
TEST(SaveRecordValidatorTest, DeeplyNestedWorldValuesAreRefused) {
    auto data = freshData();
    Value nested = Value(0);
    for (int i = 0; i < 10; ++i) nested = Value(Array::of({nested}));
    row(*data, "extraArray", 1, 1)->put(0, nested);
    EXPECT_EQ(SaveRecordValidator::check(*data).verdict, Verdict::Invalid);
}

// A record with every list the game grows at its bound: full inventories, full world rows, world
// lists as deep and long as stored, progress at its largest.
std::shared_ptr<Object> fullData() {
    auto data = freshData();
    // The largest list length the validator takes, reported as 1024 in the messages below.
    const std::size_t bound = shell::SaveBounds::kMaxListLength;
    for (int level = 0; level < SaveRecord::kLevels; ++level) {
        // Every inventory is filled to the bound with the largest item number.
        list(*data, "inventArray")
            ->put(level, Value(Array::filled(bound, Value(shell::SaveBounds::kMaxItemNumber))));
        // Every world row of every level is replaced by a list of the bound's length.
        auto rows = list(*data, "extraArray")->at(level).asArray();
        for (int view = 0; view < SaveRecord::kViews; ++view)
            rows->put(view, Value(Array::filled(bound, Value(1))));
    }
    // With the depth of 4 the messages report, the loop runs for i = 1 and 2 and adds two layers.
    // The cell then holds three nested lists, the most accepted; four are refused below.
    Value deepest = Value(Array::filled(bound, Value("x")));
    for (int i = 1; i < shell::SaveBounds::kMaxWorldValueDepth - 1; ++i)
        deepest = Value(Array::of({deepest}));
    row(*data, "extraArray", 2, 7)->put(0, deepest);
    // Slot 3 is set to the largest view (139) and slot 7 to the largest story value.
    list(*data, "progressArray")->put(3, Value(shell::SaveBounds::kMaxView));
    list(*data, "progressArray")->put(7, Value(shell::SaveBounds::kMaxStoryProgress));
    return data;
}

TEST(SaveRecordValidatorTest, EveryListAtItsBoundIsValidAndARefusalSaysWhatIsWrong) {
    auto data = fullData();
    // Streams the problem text on failure, so the bound that was crossed shows in the output.
    ASSERT_EQ(SaveRecordValidator::check(*data).verdict, Verdict::Valid)
        << SaveRecordValidator::check(*data).problem;

    struct Case {
        const char* name;
        std::function<void(Object&)> damage;
        const char* problem;
    } cases[] = {
        {"inventory one too long",
         [](Object& d) { list(d, "inventArray")->put(1, Value(Array::filled(1025, Value(1)))); },
         "inventArray[1] has 1025 entries, at most 1024"},
        {"world row one too long",
         [](Object& d) {
             list(d, "extraArray")->at(2).asArray()->put(4, Value(Array::filled(1025, Value(0))));
         },
         "extraArray[2] view 4 has 1025 entries, at most 1024"},
        {"world list one too long",
         [](Object& d) { row(d, "extraArray", 2, 5)->put(1, Value(Array::filled(1025, Value(0)))); },
         "extraArray[2] view 5 holds a list that has 1025 entries, at most 1024"},
        {"world lists one too deep",
         [](Object& d) {
             row(d, "extraArray", 2, 7)->put(0, Value(Array::of({Array::of({Array::of({Array::of({1})})})})));
         },
         "extraArray[2] view 7 nests lists deeper than 4"},
        {"inventory item too large",
         [](Object& d) { list(d, "inventArray")->at(3).asArray()->put(9, Value(10001)); },
         "inventArray[3] slot 9 holds a bad item number"},
        {"inventory not a list", [](Object& d) { list(d, "inventArray")->put(1, Value(4)); },
         "inventArray[1] is not a list"},
        {"grid one view short", [](Object& d) { list(d, "levelsArray")->at(4).asArray()->setLength(139); },
         "levelsArray[4] has 139 views, not 140"},
        {"eleven levels", [](Object& d) { list(d, "extraArray")->push(Value(0)); },
         "extraArray has 11 levels, not 10"},
        {"view past the last", [](Object& d) { list(d, "progressArray")->put(3, Value(140)); },
         "progressArray[3] is out of range (a whole number 0 to 139)"},
    };
    // Each case expects the whole message with its counts: one entry past 1024, one layer past the
    // depth, item number 10001, 139 views, 11 levels and view 140.
    for (auto& c : cases) {
        auto damaged = freshData();
        c.damage(*damaged);
        auto result = SaveRecordValidator::check(*damaged);
        EXPECT_EQ(result.verdict, Verdict::Invalid) << c.name;
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << c.name << ": " << result.problem;
    }
}
