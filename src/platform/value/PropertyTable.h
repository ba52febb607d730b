#pragma once
// Per-class table of declared properties: name -> getter/setter. A class's table starts as a copy
// of its base class's table (built first, and never changed after), so one lookup in one table sees
// own and inherited properties, and a class may redeclare an inherited one. Lookups take a view of
// the name and allocate nothing; the names asked for most recently (declared or not) are
// remembered, so the few names a hot path asks for again and again (a tween's "x", "y", "alpha")
// cost a short compare instead of hashing. Numeric accessors let hot paths (tweens) read and write
// without boxing into a Value.

#include <array>
#include <cstdint>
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
        recent_ = {};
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
        if (entries_.empty()) return nullptr;  // plain objects: nothing declared
        if (name.empty() || name.size() > Recent::kLongest) return lookUp(name);
        Recent& r = recent_.at(recentIndex(name));
        if (r.size == name.size() && sameName(r.name, name)) return r.accessor;
        const PropertyAccessor* found = lookUp(name);
        r.size = static_cast<std::uint8_t>(name.size());
        name.copy(r.name, name.size());
        r.accessor = found;
        return found;
    }

    // Own and inherited properties.
    std::size_t size() const { return entries_.size(); }

private:
    const PropertyAccessor* lookUp(std::string_view name) const {
        auto it = entries_.find(name);
        return it != entries_.end() ? &it->second : nullptr;
    }

    // One remembered answer: a name (up to kLongest characters) and its accessor, or null for a
    // name the table does not declare. Entries point into `entries_` (nodes never move).
    struct Recent {
        static constexpr std::size_t kLongest = 22;
        const PropertyAccessor* accessor = nullptr;
        std::uint8_t size = 0;  // 0: empty
        char name[kLongest + 1] = {};
    };
    static constexpr std::size_t kRecent = 32;
    static std::size_t recentIndex(std::string_view name) {
        const std::uint32_t key = static_cast<unsigned char>(name.front()) |
                                  static_cast<std::uint32_t>(static_cast<unsigned char>(name.back())) << 8 |
                                  static_cast<std::uint32_t>(name.size()) << 16;
        return (key * 0x9E3779B1u) >> 27;  // the top 5 bits: one of kRecent
    }
    static bool sameName(const char* known, std::string_view name) {
        for (std::size_t i = 0; i < name.size(); ++i)
            if (known[i] != name[i]) return false;
        return true;
    }
    // A copy starts with nothing remembered (the entries would point into the other table).
    struct RecentNames : std::array<Recent, kRecent> {
        RecentNames() = default;
        RecentNames(const RecentNames&) : std::array<Recent, kRecent>{} {}
        RecentNames& operator=(const RecentNames&) {
            fill(Recent{});
            return *this;
        }
    };

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, PropertyAccessor, NameHash, std::equal_to<>> entries_;
    // (Tables are read by the game's thread only.)
    mutable RecentNames recent_;
};

}  // namespace platform
