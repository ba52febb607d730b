#pragma once
// The one way the runtime calls into game code (event listeners, frame scripts, timer ticks, tween
// callbacks, the enter-frame broadcast, the frame loop's hooks). An error raised by the game code
// is caught at that call and traced once, "error in <what was running>: <message>", and the caller
// goes on with its next step, so one broken handler costs one action, never the frame or the run.
// `describe` is called only when something was raised, so the common path builds no text.

#include <exception>
#include <string>
#include <string_view>

namespace platform {

// The trace line of a caught error.
void reportGameError(const std::string& what, std::string_view message);

// Runs `body`; returns false when it raised (after the trace line).
template <class Describe, class Body>
bool callGameCode(Describe&& describe, Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        try {
            reportGameError(describe(), error.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            reportGameError(describe(), "unknown error");
        } catch (...) {
        }
    }
    return false;
}

}  // namespace platform
