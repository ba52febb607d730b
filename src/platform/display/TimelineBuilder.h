#pragma once
// Where clips get their timelines and the children those place. The display list knows symbols
// only by name: the symbol library installs its builder in the session when it is made
// (library/LibraryTimelineBuilder), so nothing here reads the library. Without a builder every
// symbol is unknown.

#include <memory>
#include <string_view>

#include "platform/display/ClipDef.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class TimelineBuilder {
public:
    virtual ~TimelineBuilder() = default;

    // The timeline of a clip symbol; null when there is no clip of that name.
    virtual ClipDefRef timelineOf(std::string_view symbol) const = 0;
    // What a timeline places for a symbol (its code class, or a plain object of the symbol's kind);
    // null when the name is unknown or is not a display object.
    virtual DisplayObjectRef createChild(std::string_view symbol) const = 0;

    // The builder of the current session, or null.
    static const TimelineBuilder* current();
    static void install(std::shared_ptr<const TimelineBuilder> builder);
};

}  // namespace platform
