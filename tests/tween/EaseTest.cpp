/*
 * Checks the ease classes in several ways. Each family's shared instances are compared with a
 * table of values at five progress points, and two of them with closed forms written here. The
 * power eases are checked by type and power. The tests also cover the legacy form that calls a
 * platform function, and parameter handling. Compile-time checks confirm that fields reached
 * through shared ease references cannot be assigned, and runtime checks confirm that config
 * returns a new ease. The last test nests legacy calls to show that each call keeps its own
 * arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "tween/Back.h"
#include "tween/Bounce.h"
#include "tween/Elastic.h"
#include "tween/Linear.h"
#include "tween/Tween.h"

using namespace tween;
using platform::Value;

namespace {

struct EaseRow {
    std::string name;
    EaseRef ease;
    std::vector<double> expected;  // at p = 0, 0.25, 0.5, 0.75, 1
};

// Closed-form equations with the standard constants (overshoot 1.70158, amplitude 1, period 0.3,
// 0.45 for elastic in-out), written independently of the ease classes.
double backOut(double p, double s = 1.70158) {
    // With q = p - 1, the formula is q^2 ((s+1) q + s) + 1. For p = 0.5 this gives 0.25 *
    // (-1.35079 + 1.70158) + 1 = 1.0876975, the table's value.
    return (p - 1) * (p - 1) * ((s + 1) * (p - 1) + s) + 1;
}
double elasticOut(double p) {
    // asin(1) is pi/2, so the phase shift is period / 4 = 0.075, the value _p3 holds for
    // ElasticOut(1, 0).
    const double period = 0.3, shift = period / (2 * M_PI) * std::asin(1.0);
    return std::pow(2, -10 * p) * std::sin((p - shift) * 2 * M_PI / period) + 1;
}

}  // namespace

TEST(EaseTest, FamiliesMatchTheReferenceTable) {
    // The default row is quadratic ease-out, 1 - (1 - p)^2, so 0.25 gives 1 - 0.5625 = 0.4375. The
    // 1e-10 tolerance fits table values rounded to ten places.
    const std::vector<EaseRow> rows = {
        {"Back.easeOut", Back::easeOut, {0, 0.8174096875, 1.0876975, 1.0641365625, 1}},
        {"Back.easeIn", Back::easeIn, {0, -0.0641365625, -0.0876975, 0.1825903125, 1}},
        {"Back.easeInOut", Back::easeInOut, {0, -0.0996818437, 0.5, 1.0996818437, 1}},
        {"Elastic.easeOut", Elastic::easeOut, {0, 0.9116116524, 1.015625, 1.0055242717, 1.0004882812}},
        {"Elastic.easeIn", Elastic::easeIn, {-0.0004882812, -0.0055242717, -0.015625, 0.0883883476, 1}},
        {"Elastic.easeInOut", Elastic::easeInOut, {-0.0002441406, -0.0078125, 0.5, 1.0078125, 1.0002441406}},
        {"Bounce.easeOut", Bounce::easeOut, {0, 0.47265625, 0.765625, 0.97265625, 1}},
        {"Bounce.easeIn", Bounce::easeIn, {0, 0.02734375, 0.234375, 0.52734375, 1}},
        {"Bounce.easeInOut", Bounce::easeInOut, {0, 0.1171875, 0.5, 0.8828125, 1}},
        {"Linear.easeNone", Linear::easeNone, {0, 0.25, 0.5, 0.75, 1}},
        {"default", Tween::defaultEase(), {0, 0.4375, 0.75, 0.9375, 1}},
    };
    const double ps[] = {0, 0.25, 0.5, 0.75, 1};
    for (const auto& row : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(row.ease->getRatio(ps[i]), row.expected[i], 1e-10) << row.name << " at " << ps[i];
}

TEST(EaseTest, ClosedFormsAgreeAcrossProgress) {
    // The step 1/32 is exact in binary, so p reaches exactly 1 and the loop covers 33 points.
    for (double p = 0; p <= 1.0; p += 0.03125) {
        EXPECT_NEAR(Back::easeOut->getRatio(p), backOut(p), 1e-12) << p;
        EXPECT_NEAR(Elastic::easeOut->getRatio(p), elasticOut(p), 1e-12) << p;
    }
}

TEST(EaseTest, PowerEasesInAllDirections) {
    // type, power, p, expected
    struct Case {
        int type, power;
        double p, expected;
    };
    // Type 1 eases out, type 2 eases in and type 3 eases in and out, each with exponent power + 1.
    // For example, type 1 power 2 at 0.5 is 1 - 0.5^3 = 0.875, and type 2 power 3 is 0.5^4 =
    // 0.0625. Type 0 returns p unchanged.
    const Case cases[] = {
        {1, 1, 0.5, 0.75},  {2, 1, 0.5, 0.25},   {3, 1, 0.25, 0.125},  {3, 1, 0.75, 0.875},
        {1, 2, 0.5, 0.875}, {2, 3, 0.5, 0.0625}, {1, 4, 0.5, 0.96875}, {0, 0, 0.3, 0.3},
    };
    for (const auto& c : cases) {
        Ease e(nullptr, nullptr, c.type, c.power);
        EXPECT_DOUBLE_EQ(e.getRatio(c.p), c.expected) << c.type << "/" << c.power << " at " << c.p;
        EXPECT_DOUBLE_EQ(Ease::powerRatio(c.type, c.power, c.p), c.expected);
    }
    // An in-out power ease passes through 0.5 at its midpoint for every power from 0 to 4.
    for (int power = 0; power <= 4; ++power) EXPECT_EQ(Ease(nullptr, nullptr, 3, power).getRatio(0.5), 0.5);
}

TEST(EaseTest, LinearFieldsShareOneInstance) {
    EXPECT_EQ(Linear::easeNone, Linear::ease);
    EXPECT_EQ(Linear::easeNone, Linear::easeIn);
    EXPECT_EQ(Linear::easeNone, Linear::easeOut);
    EXPECT_EQ(Linear::easeNone, Linear::easeInOut);
    EXPECT_EQ(Linear::easeNone->getRatio(0.25), 1 - (1 - 0.25));
}

TEST(EaseTest, LegacyFunctionGetsProgressThenZeroOneOne) {
    std::vector<double> seen;
    auto fn = platform::Function::make([&](platform::Args a) {
        for (auto& v : a) seen.push_back(v.toNumber());
        return Value(0.5);
    });
    // The function gets progress followed by 0, 1, 1, and its return value becomes the ratio.
    // Extra parameters come after those four, giving 0.1, 0, 1, 1, 7.
    Ease legacy(fn);
    EXPECT_EQ(legacy.getRatio(0.3), 0.5);
    EXPECT_EQ(seen, (std::vector<double>{0.3, 0, 1, 1}));
    std::vector<Value> extra{7};
    Ease withExtra(fn, &extra);
    seen.clear();
    withExtra.getRatio(0.1);
    EXPECT_EQ(seen, (std::vector<double>{0.1, 0, 1, 1, 7}));
}

TEST(EaseTest, ParameterEdgeCases) {
    // A period of 0 falls back to 0.45 for in-out and 0.3 for out. An amplitude of 0.5 gives a
    // phase shift of 0 instead of 0.075.
    ElasticInOut inOut(1, 0);
    EXPECT_EQ(inOut._p2, 0.45);
    ElasticOut out(1, 0);
    EXPECT_EQ(out._p2, 0.3);
    EXPECT_NEAR(out._p3, 0.075, 1e-15);
    EXPECT_EQ(ElasticOut(0.5, 0.3)._p3, 0);
    EXPECT_NEAR(BackInOut()._p2, 2.5949095, 1e-12);
    EXPECT_NEAR(Bounce::easeOut->getRatio(1 / 2.75), 1, 1e-15);
    EXPECT_EQ(Back::easeInOut->getRatio(0.5), 0.5);

    Value three(3);
    // config with one argument sets the overshoot on a new ease, and the shared Back.easeOut keeps
    // 1.70158. BackOut::ease is a separate instance from Back::easeOut.
    EaseRef configured = Back::easeOut->config(platform::Args(&three, 1));
    EXPECT_NE(configured, Back::easeOut);
    EXPECT_EQ(configured->_p1, 3);
    EXPECT_EQ(Back::easeOut->_p1, 1.70158);
    EXPECT_NE(BackOut::ease, Back::easeOut);
}

// Every ease is shared by the tweens that name it, so nothing reached through one can be assigned.
static_assert(!std::is_assignable_v<decltype((Back::easeOut->_p1)), double>);
// The doubled parentheses make decltype give the member's reference type, so these assertions fail
// to compile if any such member becomes writable through the shared pointer.
static_assert(!std::is_assignable_v<decltype((Elastic::easeOut->_p2)), double>);
static_assert(!std::is_assignable_v<decltype((Elastic::easeOut->_p3)), double>);
static_assert(!std::is_assignable_v<decltype((Linear::easeNone->_type)), int>);
static_assert(!std::is_assignable_v<decltype((Linear::easeNone->_power)), int>);
static_assert(!std::is_assignable_v<decltype((Bounce::easeOut->_calcEnd)), bool>);
static_assert(!std::is_assignable_v<decltype((Tween::defaultEase()->_func)), platform::FunctionRef>);
static_assert(
    !std::is_assignable_v<decltype((Tween::defaultEase()->_params)), decltype(Ease::_baseParams())>);
// The same holds for each element of the shared base parameter list.
static_assert(!std::is_assignable_v<decltype(((*Ease::_baseParams())[0])), Value>);

TEST(EaseTest, ConfiguredEasesLeaveTheSharedOnesAlone) {
    const Value params[] = {3, 0.5};
    // The same two arguments go to every family. Each configured copy must keep the class name and
    // give a different value at 0.25, while the shared ease keeps its own value.
    const std::vector<std::pair<std::string, EaseRef>> shared = {
        {"Back.easeOut", Back::easeOut},     {"Back.easeIn", Back::easeIn},
        {"Back.easeInOut", Back::easeInOut}, {"Elastic.easeOut", Elastic::easeOut},
        {"Elastic.easeIn", Elastic::easeIn}, {"Elastic.easeInOut", Elastic::easeInOut},
    };
    for (const auto& [name, ease] : shared) {
        const double before = ease->getRatio(0.25);
        EaseRef configured = ease->config(platform::Args(params, 2));
        EXPECT_NE(configured, ease) << name;
        EXPECT_EQ(configured->className(), ease->className()) << name;
        EXPECT_NE(configured->getRatio(0.25), before) << name;
        EXPECT_EQ(ease->getRatio(0.25), before) << name;
    }
}

TEST(EaseTest, LegacyEaseAskedDuringItsOwnCallKeepsItsArguments) {
    // The function asks another legacy ease (or the same one) before reading its own arguments.
    struct Case {
        std::string name;
        std::vector<Value> extra;  // empty: no extra parameters, the list every such ease shares
        bool asksItself;
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        {"another ease without parameters", {}, false, {0.3, 0, 1, 1}},
        {"itself, with a parameter", {7}, true, {0.3, 0, 1, 1, 7}},
    };
    for (const auto& c : cases) {
        Ease inner(platform::Function::make([](platform::Args a) { return a[0]; }));
        std::vector<double> seen;
        int depth = 0;
        std::shared_ptr<Ease> outer;
        auto body = platform::Function::make([&](platform::Args a) {
            // depth rises on entry and falls before the arguments are read. Only the outermost
            // call makes the nested call, at progress 0.9, and only it records what it sees.
            if (depth++ == 0) (c.asksItself ? *outer : inner).getRatio(0.9);
            if (--depth == 0)
                for (const auto& v : a) seen.push_back(v.toNumber());
            return Value(0.5);
        });
        outer = std::make_shared<Ease>(body, c.extra.empty() ? nullptr : &c.extra);
        EXPECT_EQ(outer->getRatio(0.3), 0.5) << c.name;
        // The outer call still sees its own 0.3, not the inner 0.9. This holds whether it has a
        // parameter or uses the base list.
        EXPECT_EQ(seen, c.expected) << c.name;
    }
    std::vector<double> base;
    // After all the calls, the shared base list still reads 0, 0, 1, 1.
    for (const auto& v : *Ease::_baseParams()) base.push_back(v.toNumber());
    EXPECT_EQ(base, (std::vector<double>{0, 0, 1, 1}));
}
