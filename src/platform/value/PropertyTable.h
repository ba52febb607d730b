#pragma once
// Per-class table of declared properties: name -> getter/setter. A class's table starts as a copy
// of its base class's table (built first, and never changed after), so one lookup in one table sees
// own and inherited properties, and a class may redeclare an inherited one. Lookups take a view of
// the name and allocate nothing. Numeric accessors let hot paths (tweens) read and write without
// boxing into a Value.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/value/Value.h"

namespace platform {

class Object;

struct PropertyAccessor {
    Value (*get)(const Object&) = nullptr;
    void (*set)(Object&, const Value&) = nullptr;  // null: read-only
    double (*getNumber)(const Object&) = nullptr;  // optional fast numeric path
    void (*setNumber)(Object&, double) = nullptr;
    // Set for a number stored as it is written (no side effect): its address, so a hot path may
    // write it directly.
    double* (*numberField)(Object&) = nullptr;
};

class PropertyTable {
public:
    explicit PropertyTable(const PropertyTable* base = nullptr) {
        if (base) entries_ = base->entries_;
    }

    PropertyTable& add(std::string name, PropertyAccessor accessor) {
        entries_[std::move(name)] = accessor;
        return *this;
    }

    // Declares a numeric property from member getter/setter functions of class T.
    template <class T, double (T::*Get)() const, void (T::*Set)(double)>
    PropertyTable& number(std::string name) {
        PropertyAccessor a;
        a.getNumber = [](const Object& o) { return (static_cast<const T&>(o).*Get)(); };
        a.setNumber = [](Object& o, double v) { (static_cast<T&>(o).*Set)(v); };
        a.get = [](const Object& o) { return Value((static_cast<const T&>(o).*Get)()); };
        a.set = [](Object& o, const Value& v) { (static_cast<T&>(o).*Set)(v.toNumber()); };
        return add(std::move(name), a);
    }

    // Declares a numeric property that is a plain stored field of class T (writing it has no
    // other effect; the getter/setter pair must be the trivial one).
    template <class T, double T::*Field>
    PropertyTable& storedNumber(std::string name) {
        PropertyAccessor a;
        a.getNumber = [](const Object& o) { return static_cast<const T&>(o).*Field; };
        a.setNumber = [](Object& o, double v) { static_cast<T&>(o).*Field = v; };
        a.get = [](const Object& o) { return Value(static_cast<const T&>(o).*Field); };
        a.set = [](Object& o, const Value& v) { static_cast<T&>(o).*Field = v.toNumber(); };
        a.numberField = [](Object& o) { return &(static_cast<T&>(o).*Field); };
        return add(std::move(name), a);
    }

    const PropertyAccessor* find(std::string_view name) const {
        auto it = entries_.find(name);
        return it != entries_.end() ? &it->second : nullptr;
    }

    // Own and inherited properties.
    std::size_t size() const { return entries_.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, PropertyAccessor, NameHash, std::equal_to<>> entries_;
};

}  // namespace platform
