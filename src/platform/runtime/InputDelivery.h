#pragma once
// What an input script's command does to the game: the one place that turns a command into the
// runtime's input, shared by the headless runner and the whole-story benchmark.
#include "platform/runtime/InputScript.h"

namespace platform {

class Runtime;

// Delivers a touch, key, focus change or seed to the runtime; false, with nothing done, for the
// commands its caller answers itself (pictures, hashes and application calls).
bool deliverInput(Runtime& runtime, const InputCommand& command);

}  // namespace platform
