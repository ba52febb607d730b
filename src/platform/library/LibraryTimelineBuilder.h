#pragma once
// The symbol library's side of the timelines: clips get the clip part of their symbol, and the
// children a timeline places are made by the class registry (code class or library symbol).

#include "platform/display/TimelineBuilder.h"

namespace platform {

class LibraryTimelineBuilder : public TimelineBuilder {
public:
    ClipDefRef timelineOf(std::string_view symbol) const override;
    DisplayObjectRef createChild(std::string_view symbol) const override;
};

}  // namespace platform
