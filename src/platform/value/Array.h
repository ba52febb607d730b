#pragma once
// The language's Array: a dense list of values that grows when written past its end.
// Every write through the array moves its revision on, so a reader can tell a list it has seen
// from a changed one without reading it (the stored object's copy does; see ValueSnapshot.h).
// `items()` on a mutable array counts as a write: a caller that keeps that reference writes
// through it right away, never after the frame has gone on.
// A read-only array may be held in several places as if each held its own (the save record's
// fresh rows): nothing writes it, a writer puts a copy in its place first. Writing it anyway is a
// fault that debug builds stop at.

#include <cassert>
#include <initializer_list>
#include <vector>

#include "platform/value/Object.h"

namespace platform {

class Array : public Object {
public:
    Array() : Object(BuiltinKind::Array) {}
    explicit Array(std::vector<Value> items) : Object(BuiltinKind::Array), items_(std::move(items)) {}
    Array(std::initializer_list<Value> items) : Object(BuiltinKind::Array), items_(items) {}

    static std::shared_ptr<Array> of(std::vector<Value> items) {
        return std::make_shared<Array>(std::move(items));
    }
    // An array of n copies of a value.
    static std::shared_ptr<Array> filled(std::size_t n, const Value& v) {
        return std::make_shared<Array>(std::vector<Value>(n, v));
    }

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Array"; }

    std::size_t length() const { return items_.size(); }
    void setLength(std::size_t n) {
        written();
        items_.resize(n);
    }
    // Reading past the end gives undefined, as in the language.
    Value at(std::size_t i) const { return i < items_.size() ? items_[i] : Value(); }
    // Writing past the end grows the array with undefined holes.
    void put(std::size_t i, const Value& v) {
        written();
        if (i >= items_.size()) items_.resize(i + 1);
        items_[i] = v;
    }
    void push(const Value& v) {
        written();
        items_.push_back(v);
    }
    Value pop() {
        written();
        if (items_.empty()) return Value();
        Value v = items_.back();
        items_.pop_back();
        return v;
    }
    // Index of the first strictly equal element, or -1.
    int indexOf(const Value& v) const;
    // Splice: removes count elements at start, returns them.
    std::shared_ptr<Array> splice(std::size_t start, std::size_t count);
    // Shallow copy (Array.slice / concat()).
    std::shared_ptr<Array> copy() const { return std::make_shared<Array>(items_); }

    std::vector<Value>& items() {
        written();
        return items_;
    }
    const std::vector<Value>& items() const { return items_; }

    // join(",") as the language prints arrays.
    std::string join(std::string_view sep = ",") const;
    std::string toString() const override { return join(","); }

    // Moves on with every write of this array's own items (not of the lists it holds).
    std::uint64_t revision() const { return revision_; }

    // From now on the array is never written (see above); copy() gives a writable one.
    void makeReadOnly() { readOnly_ = true; }
    bool readOnly() const { return readOnly_; }

private:
    void written() {
        assert(!readOnly_ && "a read-only array is written: write a copy in its place");
        ++revision_;
    }

    std::vector<Value> items_;
    std::uint64_t revision_ = 0;
    bool readOnly_ = false;
};

using ArrayRef = std::shared_ptr<Array>;

}  // namespace platform
