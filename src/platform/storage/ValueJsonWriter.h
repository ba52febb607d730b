#pragma once
// Writes a tree of values as JSON text, the form local shared objects keep on disk:
// - numbers in their shortest round-trip form; -0 as -0.0; NaN, Infinity and -Infinity, which JSON
//   cannot hold, as {"$num":"NaN"}, {"$num":"Infinity"}, {"$num":"-Infinity"};
// - undefined as {"$undefined":true} (array holes keep their place);
// - arrays as JSON arrays; any other object as a JSON object of its dynamic properties (declared
//   properties and the class are not kept; functions are left out, or stored as undefined in arrays);
// - a property name that begins with "$" gets one more "$" in front, so no name is read as a marker;
// - texts as UTF-8, any invalid byte sequence replaced by U+FFFD so the file always reads back.
// A reference back to an enclosing object (a cycle) is written as null and reported once.

#include <string>

#include "platform/value/Object.h"

namespace platform {

struct ValueJsonOutput {
    std::string text;
    bool hadCycle = false;
};

// sizeHint: the expected length (the last write's), to spare the text's regrowth.
ValueJsonOutput writeValueJson(const Object& root, std::size_t sizeHint = 0);
// The length of writeValueJson's text, without keeping the text.
std::size_t storedLength(const Object& root);

}  // namespace platform
