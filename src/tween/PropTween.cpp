#include "tween/PropTween.h"

#include "platform/core/Trace.h"
#include "tween/TweenPlugin.h"

namespace tween {

using platform::Value;

namespace {

platform::FunctionRef functionProperty(const platform::Object& target, std::string_view name) {
    if (!target.has(name)) return nullptr;
    return target.get(name).asFunction();
}

}  // namespace

bool PropTween::bindProperty(platform::Object& target, std::string_view name, double& start) {
    t = &target;
    p = std::string(name);
    f = false;
    if (const platform::PropertyAccessor* a = target.properties().find(name)) {
        if (a->setNumber && a->getNumber) {
            kind = Kind::Number;
            setNumber = a->setNumber;
            start = a->getNumber(target);
            return true;
        }
        Value current = a->get ? a->get(target) : Value();
        if (auto fn = current.asFunction()) {
            method = fn;  // a declared property holding a function: treated like a method below
        } else {
            kind = a->set ? Kind::Boxed : Kind::None;
            setBoxed = a->set;
            start = current.toNumber();
            return true;
        }
    } else if (platform::DynamicSlot* found = target.findSlot(name)) {
        if (auto fn = found->value.asFunction()) {
            method = fn;
        } else {
            kind = Kind::Slot;
            slot = target.slot(name);
            start = found->value.toNumber();
            return true;
        }
    } else {
        // An absent property starts as undefined (NaN) and is created by the first write.
        kind = Kind::Slot;
        slot = target.slot(name);
        start = slot->value.toNumber();
        return true;
    }
    // A function-valued property: only a published setter with its getter is ever called.
    if (name.size() > 3 && name.substr(0, 3) == "set") {
        std::string getterName = "get" + std::string(name.substr(3));
        if (auto getter = functionProperty(target, getterName)) {
            kind = Kind::Method;
            f = true;
            start = getter->call().toNumber();
            return true;
        }
    }
    method = nullptr;
    kind = Kind::None;
    platform::trace("Tween: \"" + std::string(name) + "\" is a method of " + target.className() +
                    ", not a tweenable property; ignored");
    return false;
}

void PropTween::bindPlugin(TweenPlugin& owner, std::string_view name, int priority) {
    kind = Kind::Plugin;
    plugin = &owner;
    t = nullptr;
    p = "setRatio";
    s = 0;
    c = 1;
    f = true;
    pg = true;
    n = std::string(name);
    pr = priority;
}

void PropTween::writeMethod(double value) {
    if (auto m = method) {  // a copy: the call may replace the target's method
        Value arg(value);
        m->call(platform::Args(&arg, 1));
    }
}

void PropTween::writePlugin(double value) { plugin->setRatio(value); }

}  // namespace tween
