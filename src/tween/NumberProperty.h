#pragma once
// A named numeric property of one object, resolved once (declared field, declared accessor,
// dynamic slot or function) so that plugins read and write it every frame without a name lookup.
// A function-valued property is written by calling it with the value; it is read through its
// "get..." partner when its name begins with "set" and the partner exists, else by calling it
// without arguments.

#include <string_view>

#include "platform/value/Function.h"

namespace tween {

class NumberProperty {
public:
    NumberProperty() = default;
    NumberProperty(platform::Object& target, std::string_view name);

    bool isFunction() const { return kind_ == Kind::Method; }
    double read() const;
    void write(double value) const;

private:
    enum class Kind : unsigned char { None, Field, Number, Boxed, Slot, Method };
    Kind kind_ = Kind::None;
    platform::Object* target_ = nullptr;  // kept alive by the plugin that holds the property
    const platform::PropertyAccessor* accessor_ = nullptr;
    double* field_ = nullptr;
    platform::DynamicSlotRef slot_;
    platform::FunctionRef method_;
    platform::FunctionRef getter_;
};

}  // namespace tween
