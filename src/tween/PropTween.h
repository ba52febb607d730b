#pragma once
// The record of one animated quantity: one property of one target, or one plugin driven as a
// whole. The property is resolved once, when the record is made, to the cheapest way of writing
// it (declared numeric accessor, declared boxed accessor, dynamic slot, published setter method
// or plugin), so that a render only computes c * ratio + s and writes.

#include <memory>
#include <string_view>

#include "platform/value/Function.h"
#include "tween/PropName.h"

namespace tween {

class TweenPlugin;

// The part of a record a render never reads: the property's name, known to overwriting, killing
// and rounding. (What a record writes through is kept alive by its pool.)
struct PropTweenExtra {
    PropName n;
};

// One cache line (64 bytes); records are not over-aligned, so tweens need no aligned allocation.
struct PropTween {
    enum class Kind : unsigned char { None, Field, Number, Boxed, Slot, Method, Plugin };

    PropTween* _next = nullptr;
    Kind kind = Kind::None;
    bool f = false;                 // the property is a function: called with the value, never assigned
    bool pg = false;                // the record stands for a plugin
    bool r = false;                 // round to a whole number (plugins' own records)
    int pr = 0;                     // priority when a tween's records are re-ordered by the plugin base
    platform::Object* t = nullptr;  // the target of Field, Number and Boxed records
    union {
        double* field = nullptr;                                      // Kind::Field (a field of t)
        void (*setNumber)(platform::Object&, double);                 // Kind::Number
        void (*setBoxed)(platform::Object&, const platform::Value&);  // Kind::Boxed
        platform::DynamicSlot* slot;                                  // Kind::Slot (kept by the pool)
        platform::Function* method;                                   // Kind::Method (kept by the pool)
        TweenPlugin* plugin;                                          // Kind::Plugin
    };
    double s = 0;  // start
    double c = 0;  // change
    PropTween* _prev = nullptr;
    PropTweenExtra* extra = nullptr;  // owned by the pool that made the record

    // The name known to overwriting, killing and rounding (the vars key).
    PropName& n() const { return extra->n; }

    // Resolves property `name` of `target` (also the record's name) for writing and returns its current value
    // as a number; `held` receives the slot or method written through, which the record's pool must keep.
    // Returns false (and makes no binding) for a function-valued property that is not a published setter
    // (a "set..." method with its "get..." partner): such a key is never called.
    bool bindProperty(platform::Object& target, std::string_view name, double& start,
                      std::shared_ptr<void>& held);
    // Makes this the record of a plugin (t = plugin, p = "setRatio", s 0, c 1).
    void bindPlugin(TweenPlugin& plugin, std::string_view name, int priority);

    [[gnu::always_inline]] void write(double value) {
        // Declared numeric properties are by far the most common; keep their path short.
        if (kind == Kind::Field) [[likely]] {
            *field = value;
            return;
        }
        switch (kind) {
            case Kind::Field:
                *field = value;
                break;
            case Kind::Number:
                setNumber(*t, value);
                break;
            case Kind::Boxed:
                setBoxed(*t, platform::Value(value));
                break;
            case Kind::Slot:
                slot->value = value;
                break;
            case Kind::Method:
                writeMethod(value);
                break;
            case Kind::Plugin:
                writePlugin(value);
                break;
            case Kind::None:
                break;
        }
    }
    // Puts this record at the head of a list in front of `next`.
    void linkBefore(PropTween* next) {
        _next = next;
        _prev = nullptr;
        if (next) next->_prev = this;
    }

private:
    void writeMethod(double value);
    void writePlugin(double value);
};

static_assert(sizeof(PropTween) == 64, "a record is one cache line");

}  // namespace tween
