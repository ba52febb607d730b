#include "platform/core/GameCall.h"

#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"

namespace platform {

void reportGameError(const std::string& what, std::string_view message) {
    trace("error in " + what + ": " + std::string(message));
}

std::string traceLabel(const Object* object) {
    if (!object) return "nothing";
    std::string label = object->className();
    if (auto* display = dynamic_cast<const DisplayObject*>(object);
        display && !display->name().empty() && !display->name().starts_with("instance"))
        label += " \"" + display->name() + "\"";
    return label;
}

}  // namespace platform
