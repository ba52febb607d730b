#include "tween/PropTween.h"

#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"

namespace tween {

using platform::Value;

namespace {

// Debug builds (the test build) name a tween key that adds a new property to a display object:
// usually a misspelt property ("aplha" for "alpha"), which would animate nothing and say nothing.
#ifdef NDEBUG
constexpr bool kTraceNewDisplayProperties = false;
#else
constexpr bool kTraceNewDisplayProperties = true;
#endif

void traceNewDisplayProperty(const platform::Object& target, std::string_view name) {
    const auto* display = dynamic_cast<const platform::DisplayObject*>(&target);
    if (!display || target.hasDynamic(name)) return;
    platform::trace("Tween: \"" + std::string(name) + "\" is not a property of " + target.className() +
                    " \"" + display->name() + "\"; the tween adds it as a new dynamic property");
}

platform::FunctionRef functionProperty(const platform::Object& target, std::string_view name) {
    if (!target.has(name)) return nullptr;
    return target.get(name).asFunction();
}

}  // namespace

bool PropTween::bindProperty(platform::Object& target, std::string_view name, double& start,
                             std::shared_ptr<void>& held) {
    t = &target;
    extra->n = name;
    f = false;
    platform::FunctionRef fn;
    if (const platform::PropertyAccessor* a = target.properties().find(name)) {
        if (a->numberField) {
            kind = Kind::Field;
            field = a->numberField(target);
            start = *field;
            return true;
        }
        if (a->setNumber && a->getNumber) {
            kind = Kind::Number;
            setNumber = a->setNumber;
            start = a->getNumber(target);
            return true;
        }
        Value current = a->get ? a->get(target) : Value();
        fn = current.asFunction();
        if (!fn) {
            kind = a->set ? Kind::Boxed : Kind::None;
            setBoxed = a->set;
            start = current.toNumber();
            return true;
        }
    } else {
        // An absent property starts as undefined (NaN) and is created by the first write.
        if constexpr (kTraceNewDisplayProperties) traceNewDisplayProperty(target, name);
        platform::DynamicSlotRef found = target.slot(name);
        fn = found->value.asFunction();
        if (!fn) {
            kind = Kind::Slot;
            slot = found.get();
            start = found->value.toNumber();
            held = std::move(found);
            return true;
        }
    }
    // A function-valued property: only a published setter with its getter is ever called.
    if (name.size() > 3 && name.substr(0, 3) == "set") {
        std::string getterName = "get" + std::string(name.substr(3));
        if (auto getter = functionProperty(target, getterName)) {
            kind = Kind::Method;
            f = true;
            method = fn.get();
            held = std::move(fn);
            start = getter->call().toNumber();
            return true;
        }
    }
    kind = Kind::None;
    platform::trace("Tween: \"" + std::string(name) + "\" is a method of " + target.className() +
                    ", not a tweenable property; ignored");
    return false;
}

void PropTween::bindPlugin(TweenPlugin& owner, std::string_view name, int priority) {
    kind = Kind::Plugin;
    plugin = &owner;
    t = nullptr;
    s = 0;
    c = 1;
    f = true;
    pg = true;
    extra->n = name;
    pr = priority;
}

void PropTween::writeMethod(double value) {
    // Held for the call: it may replace the target's method (the pool keeps it until then).
    auto m = std::static_pointer_cast<platform::Function>(method->shared_from_this());
    Value arg(value);
    m->call(platform::Args(&arg, 1));
}

}  // namespace tween
