#pragma once
// Every display object that has (or had) an enter-frame listener, on the stage or not: the runtime
// broadcasts enter-frame to all of them. Entries are not owning; an object leaves the registry when
// it is destroyed, and objects without enter-frame listeners are dropped at the next broadcast.
//
// Order of a broadcast: all enter-frame listeners of all registered objects together, by priority
// (higher first), then by the order in which they were registered, whatever object they are on.
// A listener removed before its turn does not run; one added during the broadcast runs next frame.
// The registry is a part of the session. It knows its objects as dispatchers, each with its own
// mark of being registered.

#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

class EnterFrameRegistry {
public:
    // Registers an object; `registered` is its own mark, true while the registry holds it (so it
    // registers once, and leaves when destroyed only if it is in).
    static void add(EventDispatcher* object, bool& registered);
    static void remove(EventDispatcher* object);
    static std::size_t size();
    // Dispatches one enter-frame event to every listener, in the order above.
    static void broadcast();
};

}  // namespace platform
