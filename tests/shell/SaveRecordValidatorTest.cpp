#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "shell/SaveRecord.h"
#include "shell/SaveRecordValidator.h"

using namespace platform;
using shell::SaveRecord;
using shell::SaveRecordValidator;
using Verdict = SaveRecordValidator::Verdict;

namespace {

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

}  // namespace

TEST(SaveRecordValidatorTest, OnlyAnEmptyDictionaryIsAFirstRun) {
    Object empty;
    EXPECT_EQ(SaveRecordValidator::check(empty).verdict, Verdict::FirstRun);
}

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
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << c.name << ": " << result.problem;
    }
}

TEST(SaveRecordValidatorTest, AFreshOrPlayedRecordIsValid) {
    auto data = freshData();
    EXPECT_EQ(SaveRecordValidator::check(*data).verdict, Verdict::Valid);

    // What play leaves behind: frames, removed items, world lists, a grown inventory, progress.
    list(*data, "levelsArray")->at(1).asArray()->at(3).asArray()->put(9, Value(-2));
    list(*data, "extraArray")->at(1).asArray()->at(100).asArray()->put(0, Value(Array::of({1, 2, "a"})));
    list(*data, "extraArray")->at(2).asArray()->at(4).asArray()->put(200, Value(true));
    list(*data, "inventArray")->at(1).asArray()->put(110, Value(44));
    list(*data, "progressArray")->put(1, Value(101));
    list(*data, "progressArray")->put(7, Value(10));
    EXPECT_EQ(SaveRecordValidator::check(*data).verdict, Verdict::Valid);
}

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
        {"row short",
         [](Object& d) { list(d, "levelsArray")->at(2).asArray()->at(7).asArray()->setLength(100); },
         "view 7"},
        {"text cell",
         [](Object& d) { list(d, "levelsArray")->at(1).asArray()->at(3).asArray()->put(2, Value("x")); },
         "non-number"},
        {"NaN cell",
         [](Object& d) {
             list(d, "levelsArray")->at(1).asArray()->at(3).asArray()->put(2, Value(std::nan("")));
         },
         "non-number"},
        {"world row not a list", [](Object& d) { list(d, "extraArray")->at(3).asArray()->put(5, Value(1)); },
         "extraArray[3] view 5"},
        {"world value an object",
         [](Object& d) {
             list(d, "extraArray")
                 ->at(3)
                 .asArray()
                 ->at(5)
                 .asArray()
                 ->put(0, Value(std::make_shared<Object>()));
         },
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

TEST(SaveRecordValidatorTest, DeeplyNestedWorldValuesAreRefused) {
    auto data = freshData();
    Value nested = Value(0);
    for (int i = 0; i < 10; ++i) nested = Value(Array::of({nested}));
    list(*data, "extraArray")->at(1).asArray()->at(1).asArray()->put(0, nested);
    EXPECT_EQ(SaveRecordValidator::check(*data).verdict, Verdict::Invalid);
}
