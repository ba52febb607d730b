#pragma once
// Reads the JSON text that writeValueJson makes back into a tree of values (see ValueJsonWriter.h
// for the markers). The top level must be a JSON object; nesting is limited to kMaxDepth levels so
// a hostile file cannot exhaust the stack. Anything else is refused with a one-line reason.

#include <string>
#include <string_view>

#include "platform/value/Object.h"

namespace platform {

struct ValueJsonInput {
    ObjectRef data;     // null when refused
    std::string error;  // why it was refused
    bool ok() const { return data != nullptr; }
};

constexpr int kMaxValueJsonDepth = 512;

ValueJsonInput readValueJson(std::string_view text);

}  // namespace platform
