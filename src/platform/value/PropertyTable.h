#pragma once
// Per-class table of declared properties: name -> getter/setter. A class's table chains to its
// base class's table, so lookups see inherited properties. Numeric accessors let hot paths
// (tweens) read and write without boxing into a Value.

#include <functional>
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
    explicit PropertyTable(const PropertyTable* base = nullptr) : base_(base) {}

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
        for (const PropertyTable* t = this; t; t = t->base_) {
            auto it = t->entries_.find(std::string(name));
            if (it != t->entries_.end()) return &it->second;
        }
        return nullptr;
    }

    // Visits own and inherited names (own first).
    void forEachName(const std::function<void(const std::string&)>& f) const {
        for (const PropertyTable* t = this; t; t = t->base_)
            for (auto& [name, _] : t->entries_) f(name);
    }

private:
    const PropertyTable* base_;
    std::unordered_map<std::string, PropertyAccessor> entries_;
};

}  // namespace platform
