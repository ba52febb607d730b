/*
 * Checks the value layer against the script-language rules it follows: number and text conversion,
 * 32-bit wrapping, truthiness, and loose and strict equality. It then covers the object model.
 * Dynamic properties are kept apart from declared ones, and declared ones resolve through one
 * PropertyTable per class that is seeded from its base class's table. Attachment slots, growing
 * arrays, bound method closures and the dynamic-keys version counter follow. A large property bag
 * must answer through its index exactly as its ordered slot list does. Each test builds its own
 * objects; only the static property tables and the registered attachment slots outlive a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Array.h"
#include "platform/value/Function.h"
#include "platform/value/PropertyTable.h"
#include "platform/value/Value.h"

using namespace platform;

// The cases pin the formatting rules. Whole numbers print with no fraction, and -0 prints as "0".
// From 1e21 up and below 1e-6 the text switches to exponent form with an explicit sign, so 1e21
// gives "1e+21" and 1e-7 gives "1e-7", while 1e20 still prints all 21 digits. The shortest text
// that reads back to the same double is used, so 0.30000000000000004 keeps its 17 digits.
TEST(ValueTest, NumberToTextFollowsTheLanguage) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012, "123456789012"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {0.30000000000000004, "0.30000000000000004"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {std::nan(""), "NaN"},
        {2147483648.0, "2147483648"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (auto& c : cases) EXPECT_EQ(numberToString(c.in), c.out) << c.out;
}

// Conversion truncates toward zero and then wraps modulo 2^32. -1.9 truncates to -1, which read as
// unsigned is 4294967295. 4294967297.5 truncates to 4294967297 and wraps to 1. -2147483649 wraps
// to 2147483647 in both forms. NaN and infinity give 0, and 1e20 keeps only its low 32 bits.
TEST(ValueTest, Int32AndUint32Conversions) {
    struct Case {
        double in;
        std::int32_t i32;
        std::uint32_t u32;
    } cases[] = {
        {0, 0, 0},
        {1.9, 1, 1},
        {-1.9, -1, 4294967295u},
        {2147483648.0, -2147483648, 2147483648u},
        {4294967296.0, 0, 0},
        {4294967297.5, 1, 1},
        {-2147483649.0, 2147483647, 2147483647u},
        {std::nan(""), 0, 0},
        {std::numeric_limits<double>::infinity(), 0, 0},
        {1e20, 1661992960, 1661992960u},
    };
    for (auto& c : cases) {
        EXPECT_EQ(toInt32(c.in), c.i32) << c.in;
        EXPECT_EQ(toUint32(c.in), c.u32) << c.in;
    }
}

// Whitespace around the text is trimmed and empty text reads as 0. A hex prefix, a signed Infinity
// and an exponent are accepted, but trailing junk ("6a") or a lone "." gives NaN, never a partial
// number. NaN then turns into 0 under toInt32.
TEST(ValueTest, TextToNumber) {
    EXPECT_EQ(Value("6").toNumber(), 6);
    EXPECT_EQ(Value("  12.5 \n").toNumber(), 12.5);
    EXPECT_EQ(Value("").toNumber(), 0);
    EXPECT_EQ(Value("0x1F").toNumber(), 31);
    EXPECT_EQ(Value("-Infinity").toNumber(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Value("1e3").toNumber(), 1000);
    EXPECT_TRUE(std::isnan(Value("6a").toNumber()));
    EXPECT_TRUE(std::isnan(Value("+=5x").toNumber()));
    EXPECT_TRUE(std::isnan(Value(".").toNumber()));
    EXPECT_EQ(Value("abc").toInt32(), 0);
}

// An empty array and the text "0" are both truthy; only undefined, null, 0, NaN and the empty text
// are falsy here.
TEST(ValueTest, TruthinessAndEquality) {
    EXPECT_FALSE(Value().toBoolean());
    EXPECT_FALSE(Value(nullptr).toBoolean());
    EXPECT_FALSE(Value(0).toBoolean());
    EXPECT_FALSE(Value(std::nan("")).toBoolean());
    EXPECT_FALSE(Value("").toBoolean());
    EXPECT_TRUE(Value("0").toBoolean());
    EXPECT_TRUE(Value(Array::of({})).toBoolean());

    // Loose equality converts across types (1 == "1", true == 1) and treats undefined and null as
    // equal only to each other, so 0 is not loosely equal to null. Strict equality never converts,
    // and NaN never equals itself.
    EXPECT_TRUE(Value(1).looseEquals(Value("1")));
    EXPECT_TRUE(Value(true).looseEquals(Value(1)));
    EXPECT_TRUE(Value().looseEquals(Value(nullptr)));
    EXPECT_FALSE(Value(0).looseEquals(Value(nullptr)));
    EXPECT_FALSE(Value(1).strictEquals(Value("1")));
    EXPECT_FALSE(Value(std::nan("")).strictEquals(Value(std::nan(""))));
}

// has() reports a key that is present even when its value is falsy; once the key is removed, get()
// gives undefined, not the old false.
TEST(ValueTest, DynamicPropertiesTellAbsentFromFalsy) {
    auto o = std::make_shared<Object>();
    EXPECT_FALSE(o->has("moving"));
    o->set("moving", false);
    EXPECT_TRUE(o->has("moving"));
    EXPECT_TRUE(o->get("moving") == Value(false));
    o->set("num", 0);
    EXPECT_TRUE(o->get("num").isNumber());
    EXPECT_TRUE(o->remove("moving"));
    EXPECT_FALSE(o->has("moving"));
    EXPECT_TRUE(o->get("moving").isUndefined());
}

namespace {
// The table is a function-local static seeded with Object's table, so it is built once, on first
// use. properties() returns it, so lookups made through the Object interface reach these
// accessors. Each getter casts the const Object& down to Base, so the table may only serve Base
// and its subclasses.
struct Base : Object {
    double x = 1;
    static const PropertyTable& classProperties() {
        static const PropertyTable table = [] {
            PropertyTable t(&Object::classProperties());
            t.add("x", {[](const Object& o) { return Value(static_cast<const Base&>(o).x); }});
            t.add("kind", {[](const Object&) { return Value("base"); }});
            return t;
        }();
        return table;
    }
    const PropertyTable& properties() const override { return classProperties(); }
};
// Seeded with Base's table: adding "kind" again replaces the inherited entry instead of adding a
// second one, and "y" is new.
struct Derived : Base {
    static const PropertyTable& classProperties() {
        static const PropertyTable table = [] {
            PropertyTable t(&Base::classProperties());
            t.add("kind", {[](const Object&) { return Value("derived"); }});
            t.add("y", {[](const Object&) { return Value(2); }});
            return t;
        }();
        return table;
    }
    const PropertyTable& properties() const override { return classProperties(); }
};
}  // namespace

// One table per class holds the inherited declarations too; a redeclared one replaces the base's.
TEST(ValueTest, DeclaredPropertiesResolveInOneFlattenedTablePerClass) {
    const PropertyTable& base = Base::classProperties();
    const PropertyTable& derived = Derived::classProperties();
    // Base adds x and kind, Derived adds y and only replaces kind, so the flattened table holds
    // Object's entries plus three.
    EXPECT_EQ(derived.size(), Object::classProperties().size() + 3);
    ASSERT_NE(derived.find("x"), nullptr);
    // An inherited entry is copied into the derived table but keeps the base's getter, so the two
    // getters compare equal.
    EXPECT_EQ(derived.find("x")->get, base.find("x")->get);
    EXPECT_EQ(base.find("y"), nullptr);
    EXPECT_EQ(derived.find(std::string_view("kind")), derived.find(std::string("kind")));
    auto d = std::make_shared<Derived>();
    EXPECT_EQ(d->get("x"), Value(1));
    EXPECT_EQ(d->get("kind"), Value("derived"));
    EXPECT_EQ(d->get("y"), Value(2));
    EXPECT_EQ(std::make_shared<Base>()->get("kind"), Value("base"));
    EXPECT_TRUE(d->has("x"));
    EXPECT_FALSE(d->has("z"));
}

// Recently asked names are remembered per table: answers stay right for names that share a
// remembered place, for names the table lacks, for long names and in a copy of a table.
TEST(ValueTest, RepeatedLookupsGiveTheTablesOwnAnswers) {
    // Lookups are remembered per table. With 100 short names and one long one, several names must
    // share a remembered place. The "q" names then check that a miss is never answered with
    // another name's remembered hit.
    PropertyTable t;
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) names.push_back("p" + std::to_string(i));
    names.push_back("aVeryLongPropertyNameThatIsNotRemembered");
    for (const std::string& name : names) t.add(name, {[](const Object&) { return Value(); }});
    std::vector<const PropertyAccessor*> first;
    for (const std::string& name : names) first.push_back(t.find(name));
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < names.size(); ++i) {
            ASSERT_NE(first[i], nullptr);
            EXPECT_EQ(t.find(names[i]), first[i]) << names[i];
            EXPECT_EQ(t.find("q" + std::to_string(i)), nullptr);
        }
    // A table built from another gets its own entries: the same names, but accessors at other
    // addresses. Answers remembered in the source table must not be returned by the copy.
    PropertyTable copy(&t);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const PropertyAccessor* own = copy.find(names[i]);
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, first[i]);
        EXPECT_EQ(copy.find(names[i]), own);
    }
    // A name remembered as missing is found once it is declared.
    EXPECT_EQ(t.find("late"), nullptr);
    // The failed find just before this is remembered as a miss, so adding the name must drop that
    // memory, or the next find would still give null.
    t.add("late", {[](const Object&) { return Value(); }});
    EXPECT_NE(t.find("late"), nullptr);
}

namespace {
// Counts live instances through a pointer to the test's counter, so the test sees exactly when the
// object destroys an attachment.
struct CountedAttachment : ObjectAttachment {
    int* alive;
    explicit CountedAttachment(int* a) : alive(a) { ++*alive; }
    ~CountedAttachment() override { --*alive; }
};
}  // namespace

// Attachments in the object's own places and out of line behave alike and go with the object.
TEST(ValueTest, AttachmentsAreFoundReplacedAndReleased) {
    std::vector<int> slots;
    // Slot numbers are registered for the whole process, so each run of this test takes four new
    // ones. That is enough for some to land in the object's own places and some out of line.
    for (int i = 0; i < 4; ++i) slots.push_back(Object::registerAttachmentSlot());
    int alive = 0;
    {
        auto o = platform::make<platform::Object>();
        for (int slot : slots) EXPECT_EQ(o->attachment(slot), nullptr);
        std::vector<ObjectAttachment*> set;
        for (int slot : slots) {
            auto a = std::make_unique<CountedAttachment>(&alive);
            set.push_back(a.get());
            o->setAttachment(slot, std::move(a));
        }
        EXPECT_EQ(alive, 4);
        for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(o->attachment(slots[i]), set[i]);
        // Replacing the first slot destroys its old attachment and setting nullptr destroys the
        // last one: 4 - 1 + 1 - 1 leaves 3 alive.
        o->setAttachment(slots.front(), std::make_unique<CountedAttachment>(&alive));
        o->setAttachment(slots.back(), nullptr);
        EXPECT_EQ(alive, 3);
        EXPECT_NE(o->attachment(slots.front()), set.front());
        EXPECT_EQ(o->attachment(slots.back()), nullptr);
    }
    // The object goes out of scope here, and its three remaining attachments must go with it.
    EXPECT_EQ(alive, 0);
}

TEST(ValueTest, ArraysGrowAndPrint) {
    auto a = Array::of({1, "x"});
    // Putting at index 4 on a two-item array extends the length to 5. Indexes 2 and 3 become holes
    // that read as undefined and print as nothing between commas, which gives "1,x,,,2.5".
    a->put(4, 2.5);
    EXPECT_EQ(a->length(), 5u);
    EXPECT_TRUE(a->at(3).isUndefined());
    EXPECT_EQ(a->toString(), "1,x,,,2.5");
    EXPECT_EQ(a->get("length").toNumber(), 5);
    // Writing "length" through the generic set truncates the array, just as setLength does.
    a->set("length", 2);
    EXPECT_EQ(a->length(), 2u);
}

TEST(ValueTest, MethodClosuresCompareByObjectAndKeyAndHoldTheObjectWeakly) {
    // Only the address of this static char matters: it is the key that, together with the owner,
    // decides whether two bound closures are the same.
    static const char key = 0;
    auto owner = std::make_shared<Object>();
    auto body = [](Object&, Args) { return Value(7); };
    auto f1 = Function::bind<Object>(owner, &key, body);
    auto f2 = Function::bind<Object>(owner, &key, body);
    EXPECT_TRUE(f1->sameAs(*f2));
    EXPECT_EQ(f1->call().toNumber(), 7);
    // The closure holds the owner weakly, so dropping the last shared pointer ends the owner.
    // After that, call() gives undefined instead of running the body.
    owner.reset();
    EXPECT_TRUE(f1->ownerGone());
    EXPECT_TRUE(f1->call().isUndefined());
}

// The version counts changes to the set of keys, not writes to values, so a value-only write
// leaves it unchanged.
TEST(ValueTest, KeysVersionChangesOnlyWhenKeysComeOrGo) {
    auto o = platform::make<platform::Object>();
    auto v0 = o->dynamicKeysVersion();
    o->set("a", 1);
    auto v1 = o->dynamicKeysVersion();
    EXPECT_NE(v1, v0);
    o->set("a", 2);  // a new value, same keys
    EXPECT_EQ(o->dynamicKeysVersion(), v1);
    o->remove("a");
    EXPECT_NE(o->dynamicKeysVersion(), v1);
}

// The casts test the object's class; a null value and an empty ObjectRef give a false result
// instead of failing.
TEST(ValueTest, ArrayAndFunctionCastsFollowTheObjectsClass) {
    Value array(platform::Array::of({1, 2}));
    Value function(platform::Function::make([] {}));
    Value plain(platform::make<platform::Object>());
    EXPECT_TRUE(array.asArray());
    EXPECT_FALSE(array.asFunction());
    EXPECT_TRUE(function.asFunction());
    EXPECT_FALSE(function.asArray());
    EXPECT_FALSE(plain.asArray());
    EXPECT_FALSE(plain.asFunction());
    EXPECT_FALSE(Value(nullptr).asArray());
    EXPECT_FALSE(Value(platform::ObjectRef()).asFunction());
}

// A large bag finds its names through an index; adding, re-setting, removing and adopting names
// across the size where the index starts and ends must answer as the plain ordered list does.
TEST(ValueTest, ALargeBagAnswersEveryNameAsItsOrderedListDoes) {
    auto o = std::make_shared<Object>();
    std::vector<std::pair<std::string, double>> model;  // the bag's names and values, in order
    // A linear search of the model that gives the name's position, or -1 when the name is absent.
    auto modelFind = [&](const std::string& name) {
        for (std::size_t i = 0; i < model.size(); ++i)
            if (model[i].first == name) return static_cast<int>(i);
        return -1;
    };
    // Slot order must match the order of insertion, and findSlot must return the very slot object
    // that sits at that place in the list. Any name from k0 to k47 that is missing from the model
    // must be absent from the bag.
    auto check = [&](int step) {
        const auto& slots = o->dynamicSlots();
        ASSERT_EQ(slots.size(), model.size()) << "step " << step;
        for (std::size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(slots[i]->name, model[i].first) << "step " << step;
            DynamicSlot* found = o->findSlot(model[i].first);
            ASSERT_EQ(found, slots[i].get()) << "step " << step << " name " << model[i].first;
            ASSERT_EQ(found->value.toNumber(), model[i].second);
        }
        for (int n = 0; n < 48; ++n) {
            const std::string name = "k" + std::to_string(n);
            if (modelFind(name) < 0) {
                ASSERT_FALSE(o->has(name));
            }
        }
    };
    // A fixed walk: grow to 40 names, shrink below the index's size, grow again, with re-sets and
    // removals of names at the front, in the middle and at the back on the way.
    std::uint32_t state = 12345;
    // A fixed linear congruential generator seeded with 12345 makes the walk the same on every
    // run; the low 8 bits are dropped before the modulo.
    auto next = [&](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    int crossings = 0;  // times the bag's size passed 16 names, either way
    bool large = false;
    for (int step = 0; step < 3000; ++step) {
        // Phases of 500 steps take turns. In phase 0 a step removes when next(10) < 2 (about 20%
        // of steps), and in phase 1 when it is below 7 (about 70%). The bag therefore grows past
        // 16 names and shrinks back below it over and over.
        const int phase = (step / 500) % 2;  // 0: mostly grows, 1: mostly shrinks
        const std::string name = "k" + std::to_string(next(48));
        const double value = step;
        const bool removing = next(10) < (phase == 0 ? 2u : 7u);
        if (removing) {
            const int at = modelFind(name);
            EXPECT_EQ(o->remove(name), at >= 0);
            if (at >= 0) model.erase(model.begin() + at);
        } else if (next(4) == 0 && modelFind(name) < 0) {
            o->adoptSlot(std::make_shared<DynamicSlot>(DynamicSlot{name, Value(value)}));
            model.emplace_back(name, value);
        } else {
            // slot() returns the existing slot or appends a new one, so a re-set keeps the name's
            // place; the model mirrors that.
            o->slot(name)->value = Value(value);
            if (const int at = modelFind(name); at >= 0)
                model[at].second = value;
            else
                model.emplace_back(name, value);
        }
        check(step);
        // An ASSERT inside the check lambda only returns from the lambda, so the loop must stop
        // here on its own.
        if (HasFatalFailure()) return;
        // A crossing is counted each time the size moves to 16 or more, or back below 16. At least
        // four crossings show the index was built and dropped more than once.
        if ((model.size() >= 16) != large) {
            large = !large;
            ++crossings;
        }
    }
    EXPECT_GE(crossings, 4);
    // Names adopted in one block past the index's size are found at once.
    auto block = std::make_shared<std::vector<DynamicSlot>>();
    for (int n = 100; n < 130; ++n) block->push_back(DynamicSlot{"k" + std::to_string(n), Value(n)});
    // The block's storage is shared by the bag, and its thirty slots, k100 to k129, are adopted in
    // one call; each must be found at once, with no separate add per name.
    o->adoptSlots(block, block->data(), block->size());
    for (int n = 100; n < 130; ++n) {
        ASSERT_NE(o->findSlot("k" + std::to_string(n)), nullptr);
        EXPECT_EQ(o->get("k" + std::to_string(n)).toNumber(), n);
    }
}
