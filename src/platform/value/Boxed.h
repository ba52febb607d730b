#pragma once
// A plain C++ value carried as a script object, so typed data can travel where values do (the
// class registry's arguments).

#include <string>

#include "platform/value/Object.h"

namespace platform {

template <class T>
class Boxed : public Object {
public:
    explicit Boxed(T value) : value(std::move(value)) {}
    std::string className() const override { return "Boxed"; }
    T value;
};

}  // namespace platform
