#pragma once
// Shared pieces of the tween tests: a fixture on the virtual clock that drives the engine's
// ticker one frame at a time, and a small target class with declared numeric properties.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Session.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/time/Clock.h"
#include "platform/value/PropertyTable.h"
#include "tween/TweenEngine.h"

namespace tween::testing {

// A target with declared numeric x, y, alpha (fast accessors) and a boxed `visible`.
class Sprite : public platform::Object {
public:
    static const platform::PropertyTable& classProperties() {
        static const platform::PropertyTable table = [] {
            platform::PropertyTable t(&platform::Object::classProperties());
            t.number<Sprite, &Sprite::x, &Sprite::setX>("x");
            t.number<Sprite, &Sprite::y, &Sprite::setY>("y");
            t.number<Sprite, &Sprite::alpha, &Sprite::setAlpha>("alpha");
            platform::PropertyAccessor visible;
            visible.get = [](const platform::Object& o) {
                return platform::Value(static_cast<const Sprite&>(o).visible);
            };
            visible.set = [](platform::Object& o, const platform::Value& v) {
                static_cast<Sprite&>(o).visible = v.toBoolean();
            };
            t.add("visible", visible);
            return t;
        }();
        return table;
    }
    const platform::PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Sprite"; }

    double x() const { return x_; }
    void setX(double v) {
        x_ = v;
        ++writes;
    }
    double y() const { return y_; }
    void setY(double v) { y_ = v; }
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v; }

    bool visible = true;
    int writes = 0;

private:
    double x_ = 0, y_ = 0, alpha_ = 1;
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Session::current().end();
        clock_ = std::make_shared<platform::VirtualClock>();
        platform::setClock(clock_);
    }
    // The engine and its tweens go with the session.
    void TearDown() override { platform::Session::current().end(); }
    // Advances the clock by one frame and broadcasts enter-frame (the ticker's handlers run).
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock_->advanceFrame();
            platform::EnterFrameRegistry::broadcast();
        }
    }
    // Runs frames until `seconds` of clock time have passed.
    void run(double seconds) { frame(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }

    std::shared_ptr<platform::VirtualClock> clock_;
};

}  // namespace tween::testing
