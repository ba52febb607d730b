/*
 * Routes trace lines to a replaceable sink, stdout by default, and lets tests capture them by
 * swapping the sink for their lifetime.
 */
#include "platform/core/Trace.h"

#include <cstdio>

namespace platform {

namespace {
TraceSink& sink() {
    static TraceSink s;
    return s;
}
}  // namespace

void trace(std::string_view line) {
    if (auto& s = sink()) {
        s(line);
        return;
    }
    // With no sink, each line is written with a newline and flushed at once.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

TraceSink setTraceSink(TraceSink s) {
    TraceSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

TraceCapture::TraceCapture() {
    previous_ = setTraceSink([this](std::string_view l) { lines_.emplace_back(l); });
}

// Restores the sink that was active at construction, so captures nest.
TraceCapture::~TraceCapture() {
    setTraceSink(std::move(previous_));
}

bool TraceCapture::contains(std::string_view text) const {
    for (auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace platform
