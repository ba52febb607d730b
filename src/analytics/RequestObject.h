#pragma once
// The log entry of one request handed to the loader: its address and when it started and ended
// (ms of the runtime clock).

#include <string>

#include "platform/time/Clock.h"

namespace analytics {

class RequestObject {
public:
    explicit RequestObject(std::string url) : url(std::move(url)), start(platform::getTimer()) {}

    void complete() { end = platform::getTimer(); }
    bool hasCompleted() const { return end > 0; }
    int duration() const { return hasCompleted() ? end - start : 0; }
    std::string toString() const {
        return "{ duration: " + std::to_string(duration()) + "ms, url: " + url + " }";
    }

    std::string url;
    int start;
    int end = 0;
};

}  // namespace analytics
