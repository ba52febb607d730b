#pragma once
// A script value: undefined, null, boolean, number, text or object reference.
// Conversions follow the original scripting language (ECMAScript rules).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Object;
class Array;
class Function;
using ObjectRef = std::shared_ptr<Object>;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

class Value {
public:
    Value() = default;
    Value(Undefined) {}
    Value(Null) : v_(Null{}) {}
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(double d) : v_(d) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(unsigned u) : v_(static_cast<double>(u)) {}
    Value(std::int64_t i) : v_(static_cast<double>(i)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(ObjectRef o);
    template <class T>
    requires std::is_base_of_v<Object, T> Value(std::shared_ptr<T> o) : Value(ObjectRef(std::move(o))) {}

    bool isUndefined() const { return std::holds_alternative<Undefined>(v_); }
    bool isNull() const { return std::holds_alternative<Null>(v_); }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isObject() const { return std::holds_alternative<ObjectRef>(v_); }

    // Raw access; only valid for the matching kind.
    bool asBool() const { return std::get<bool>(v_); }
    double asNumber() const { return std::get<double>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    const ObjectRef& asObject() const { return std::get<ObjectRef>(v_); }

    // Object reference cast to a class; null when not an object of that class.
    template <class T>
    std::shared_ptr<T> as() const {
        if (auto* o = std::get_if<ObjectRef>(&v_)) return std::dynamic_pointer_cast<T>(*o);
        return nullptr;
    }
    std::shared_ptr<Array> asArray() const;
    std::shared_ptr<Function> asFunction() const;

    // ECMAScript conversions.
    double toNumber() const;
    std::int32_t toInt32() const;
    std::uint32_t toUint32() const;
    bool toBoolean() const;
    std::string toString() const;

    // Strict equality (===): objects by identity, NaN unequal to itself.
    bool strictEquals(const Value& other) const;
    // Loose equality (==) for the primitive cases the game relies on.
    bool looseEquals(const Value& other) const;

    // Same kind and same content (NaN equal to NaN); for containers and tests.
    bool operator==(const Value& other) const;

    const char* typeName() const;

private:
    // The conversions of a referenced object are its own; they and the casts to the built-in kinds
    // are defined with the objects (ObjectConversions.cpp), so a value needs no object's definition.
    static double objectToNumber(const Object& object);
    static std::string objectToString(const Object& object);

    std::variant<Undefined, Null, bool, double, std::string, ObjectRef> v_;
};

// Text to number as the language converts it: trims white space, "" is 0, hex "0x", "Infinity".
double stringToNumber(std::string_view text);
// Number to text as the language prints it ("1e+21", "0.1", "-0" prints "0", "NaN").
std::string numberToString(double d);
// Number to text in a radix 2..36 (integers exact; fractions approximated as the language does).
std::string numberToString(double d, int radix);
std::int32_t toInt32(double d);
std::uint32_t toUint32(double d);

}  // namespace platform
