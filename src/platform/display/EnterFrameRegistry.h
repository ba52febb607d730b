#pragma once
// Every display object that has (or had) an enter-frame listener, on the stage or not: the runtime
// broadcasts enter-frame to all of them. Entries are not owning; an object leaves the registry when
// it is destroyed, and objects without enter-frame listeners are dropped at the next broadcast.
//
// Order of a broadcast: all enter-frame listeners of all registered objects together, by priority
// (higher first), then by the order in which they were registered, whatever object they are on.
// A listener removed before its turn does not run; one added during the broadcast runs next frame.
// The registry is a part of the session.

#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

class DisplayObject;

class EnterFrameRegistry {
public:
    static void add(DisplayObject* object);
    static void remove(DisplayObject* object);
    static std::size_t size();
    // Dispatches one enter-frame event to every listener, in the order above.
    static void broadcast();
    // Marks objects as no longer registered (their registry ends with the session).
    static void forget(const std::vector<DisplayObject*>& objects);
};

}  // namespace platform
