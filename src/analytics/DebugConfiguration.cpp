/*
 * Implements the debug sink: mode selection, panel setup and teardown, and the message entry
 * points. `info` and `warning` pass through the level filter. The alert-style calls always go
 * through. Each entry point writes to the attached layout when present and to trace lines when
 * `traceOutput` is set, using `trace` for line splitting and time stamps.
 */
#include "analytics/DebugConfiguration.h"

#include "platform/core/Trace.h"
#include "platform/time/Clock.h"

namespace analytics {

void DebugConfiguration::setMode(const std::string& name) {
    if (name == "geek")
        mode_ = &VisualDebugMode::geek;
    else if (name == "advanced")
        mode_ = &VisualDebugMode::advanced;
    else
        mode_ = &VisualDebugMode::basic;
}

// Activating initialises the layout, if one is attached. Deactivating destroys it only if an
// earlier activation initialised it.
void DebugConfiguration::setActive(bool value) {
    active_ = value;
    if (value) {
        if (layout) {
            layout->init();
            visualInitialized_ = true;
        }
    } else if (layout && visualInitialized_) {
        layout->destroy();
    }
}

// Untagged messages always pass. A tagged one passes when its level is at most the current mode's
// level, with 0 when no mode is set.
bool DebugConfiguration::filter(const VisualDebugMode* tag) const {
    if (!tag) return true;
    const int level = mode_ ? mode_->valueOf() : 0;
    return tag->valueOf() <= level;
}

void DebugConfiguration::info(const std::string& message, const VisualDebugMode* tag) {
    if (!filter(tag)) return;
    if (layout && showInfos) layout->createInfo(message);
    if (traceOutput) trace(message);
}

void DebugConfiguration::warning(const std::string& message, const VisualDebugMode* tag) {
    if (!filter(tag)) return;
    if (layout && showWarnings) layout->createWarning(message);
    if (traceOutput) trace("## " + message + " ##");
}

// Alerts, successes, failures and image request alerts skip the level filter.
void DebugConfiguration::alert(const std::string& message) {
    if (layout) layout->createAlert(message);
    if (traceOutput) trace("!! " + message + " !!");
}

void DebugConfiguration::success(const std::string& message) {
    if (layout) layout->createSuccessAlert(message);
    if (traceOutput) trace("[+] " + message + " !!");
}

void DebugConfiguration::failure(const std::string& message) {
    if (layout) layout->createFailureAlert(message);
    if (traceOutput) trace("[-] " + message + " !!");
}

void DebugConfiguration::alertGifRequest(const std::string& message, const std::string& requestUrl,
                                         GIFRequest* ref) {
    if (layout) layout->createGIFRequestAlert(message, requestUrl, ref);
    if (traceOutput) trace(">> " + message + " <<");
}

// At the geek level, "a\nb" traces as "<time> - a" and then "b" indented by the width of the
// prefix. Empty lines are skipped but still count, so only the first piece can get the time.
void DebugConfiguration::trace(const std::string& message) {
    std::string first;
    std::string next;
    if (mode_ == &VisualDebugMode::geek) {
        first = std::to_string(platform::getTimer()) + " - ";
        next.assign(first.size(), ' ');
    }
    if (message.find('\n') == std::string::npos) {
        platform::trace(first + message);
        return;
    }
    std::size_t start = 0;
    std::size_t index = 0;
    while (start <= message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        const std::string piece = message.substr(start, end - start);
        if (!piece.empty()) platform::trace((index == 0 ? first : next) + piece);
        ++index;
        start = end + 1;
    }
}

}  // namespace analytics
