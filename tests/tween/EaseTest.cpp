#include <gtest/gtest.h>

#include <cmath>
#include <string>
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
    return (p - 1) * (p - 1) * ((s + 1) * (p - 1) + s) + 1;
}
double elasticOut(double p) {
    const double period = 0.3, shift = period / (2 * M_PI) * std::asin(1.0);
    return std::pow(2, -10 * p) * std::sin((p - shift) * 2 * M_PI / period) + 1;
}

}  // namespace

TEST(EaseTest, FamiliesMatchTheReferenceTable) {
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
    const Case cases[] = {
        {1, 1, 0.5, 0.75},  {2, 1, 0.5, 0.25},   {3, 1, 0.25, 0.125},  {3, 1, 0.75, 0.875},
        {1, 2, 0.5, 0.875}, {2, 3, 0.5, 0.0625}, {1, 4, 0.5, 0.96875}, {0, 0, 0.3, 0.3},
    };
    for (const auto& c : cases) {
        Ease e(nullptr, nullptr, c.type, c.power);
        EXPECT_DOUBLE_EQ(e.getRatio(c.p), c.expected) << c.type << "/" << c.power << " at " << c.p;
        EXPECT_DOUBLE_EQ(Ease::powerRatio(c.type, c.power, c.p), c.expected);
    }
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
    EaseRef configured = Back::easeOut->config(platform::Args(&three, 1));
    EXPECT_NE(configured, Back::easeOut);
    EXPECT_EQ(configured->_p1, 3);
    EXPECT_EQ(Back::easeOut->_p1, 1.70158);
    EXPECT_NE(BackOut::ease, Back::easeOut);
}
