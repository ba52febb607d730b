/*
 * Formats and traces the line for an error caught in game code.
 */
#include "platform/core/GameCall.h"

#include "platform/core/Trace.h"

namespace platform {

void reportGameError(const std::string& what, std::string_view message) {
    trace("error in " + what + ": " + std::string(message));
}

}  // namespace platform
