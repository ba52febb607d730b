#pragma once
// Reading the dynamic fields that the puzzles keep on their clips (`startY`, `moving`, `startScale`,
// ...): a field never set, or set to something that is not a finite number, reads as the fallback.

#include <cmath>
#include <string_view>

#include "platform/value/Object.h"

namespace worlds {

inline bool hasNumberField(const platform::Object& object, std::string_view name) {
    const platform::Value v = object.get(name);
    return v.isNumber() && std::isfinite(v.asNumber());
}

inline double numberField(const platform::Object& object, std::string_view name, double fallback = 0) {
    const platform::Value v = object.get(name);
    return v.isNumber() && std::isfinite(v.asNumber()) ? v.asNumber() : fallback;
}

inline bool flagField(const platform::Object& object, std::string_view name) {
    return object.get(name).toBoolean();
}

}  // namespace worlds
