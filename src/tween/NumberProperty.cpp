/*
 * Resolves a name once into an access kind. It tries the class's declared accessor first (a direct
 * field, then a numeric getter and setter, then boxed get and set), and otherwise the object's
 * dynamic slot. read and write then switch on that kind, and a function found as the current value
 * makes the property a method.
 */
#include "tween/NumberProperty.h"

namespace tween {

using platform::Value;

NumberProperty::NumberProperty(platform::Object& target, std::string_view name) : target_(&target) {
    Value current;
    if ((accessor_ = target.properties().find(name))) {
        if (accessor_->numberField) {
            kind_ = Kind::Field;
            field_ = accessor_->numberField(target);
            return;
        }
        if (accessor_->getNumber && accessor_->setNumber) {
            kind_ = Kind::Number;
            return;
        }
        current = accessor_->get ? accessor_->get(target) : Value();
        kind_ = Kind::Boxed;
    } else {
        slot_ = target.slot(name);
        current = slot_->value;
        kind_ = Kind::Slot;
    }
    // Only boxed and slot values are checked for a function, because the field and number kinds
    // return earlier.
    if (auto fn = current.asFunction()) {
        kind_ = Kind::Method;
        method_ = fn;
        // For example, "setX" uses "getX" as its getter when the target has it; otherwise the
        // setter itself is called with no arguments to read.
        if (name.size() > 3 && name.substr(0, 3) == "set") {
            std::string getter = "get" + std::string(name.substr(3));
            if (target.has(getter)) getter_ = target.get(getter).asFunction();
        }
        if (!getter_) getter_ = fn;
    }
}

double NumberProperty::read() const {
    switch (kind_) {
        case Kind::Field:
            return *field_;
        case Kind::Number:
            return accessor_->getNumber(*target_);
        case Kind::Boxed:
            // A boxed accessor without get, or a method without a getter, reads as 0.
            return accessor_->get ? accessor_->get(*target_).toNumber() : 0.0;
        case Kind::Slot:
            return slot_->value.toNumber();
        case Kind::Method:
            return getter_ ? getter_->call().toNumber() : 0.0;
        case Kind::None:
            break;
    }
    return 0;
}

void NumberProperty::write(double value) const {
    switch (kind_) {
        case Kind::Field:
            *field_ = value;
            break;
        case Kind::Number:
            accessor_->setNumber(*target_, value);
            break;
        case Kind::Boxed:
            // A boxed accessor without set ignores writes.
            if (accessor_->set) accessor_->set(*target_, Value(value));
            break;
        case Kind::Slot:
            slot_->value = value;
            break;
        case Kind::Method: {
            Value arg(value);
            method_->call(platform::Args(&arg, 1));
            break;
        }
        case Kind::None:
            break;
    }
}

}  // namespace tween
