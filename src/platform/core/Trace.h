#pragma once
// The runtime's trace output: one line per call. Goes to stdout unless a test captures it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void trace(std::string_view line);

using TraceSink = std::function<void(std::string_view)>;
// Replaces the sink (empty: back to stdout). Returns the previous one.
TraceSink setTraceSink(TraceSink sink);

// Collects trace lines while alive (tests).
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    TraceSink previous_;
};

}  // namespace platform
