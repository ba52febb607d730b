/*
 * Keeps the session's timeline builder as a session part of library tier. current() hands out a
 * raw pointer that is valid only while that part holds the builder, and install() replaces it,
 * null included.
 */
#include "platform/display/TimelineBuilder.h"

#include "platform/core/Session.h"

namespace platform {

namespace {
// Ends with the library that installed it.
struct InstalledBuilder {
    static constexpr SessionTier kSessionTier = SessionTier::Library;
    std::shared_ptr<const TimelineBuilder> builder;
};
}  // namespace

const TimelineBuilder* TimelineBuilder::current() {
    return Session::current().part<InstalledBuilder>().builder.get();
}

void TimelineBuilder::install(std::shared_ptr<const TimelineBuilder> builder) {
    Session::current().part<InstalledBuilder>().builder = std::move(builder);
}

}  // namespace platform
