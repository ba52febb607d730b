#pragma once
// Property accessors for plain data members, for classes whose declared properties are fields
// (filters, geometry). Numeric fields get the unboxed fast path that tweens use.

#include <string>

#include "platform/value/PropertyTable.h"

namespace platform {

template <class T, double T::*F>
PropertyAccessor numberField() {
    PropertyAccessor p;
    p.get = [](const Object& o) { return Value(static_cast<const T&>(o).*F); };
    p.set = [](Object& o, const Value& v) { static_cast<T&>(o).*F = v.toNumber(); };
    p.getNumber = [](const Object& o) { return static_cast<const T&>(o).*F; };
    p.setNumber = [](Object& o, double v) { static_cast<T&>(o).*F = v; };
    return p;
}

// A colour held as a number: writes keep the 32-bit unsigned value, as the runtime's uint fields do.
template <class T, double T::*F>
PropertyAccessor colorField() {
    PropertyAccessor p;
    p.get = [](const Object& o) { return Value(static_cast<const T&>(o).*F); };
    p.set = [](Object& o, const Value& v) { static_cast<T&>(o).*F = static_cast<double>(v.toUint32()); };
    p.getNumber = [](const Object& o) { return static_cast<const T&>(o).*F; };
    p.setNumber = [](Object& o, double v) { static_cast<T&>(o).*F = static_cast<double>(toUint32(v)); };
    return p;
}

template <class T, bool T::*F>
PropertyAccessor boolField() {
    PropertyAccessor p;
    p.get = [](const Object& o) { return Value(static_cast<const T&>(o).*F); };
    p.set = [](Object& o, const Value& v) { static_cast<T&>(o).*F = v.toBoolean(); };
    return p;
}

template <class T, std::string T::*F>
PropertyAccessor stringField() {
    PropertyAccessor p;
    p.get = [](const Object& o) { return Value(static_cast<const T&>(o).*F); };
    p.set = [](Object& o, const Value& v) { static_cast<T&>(o).*F = v.toString(); };
    return p;
}

}  // namespace platform
