#pragma once
// Where navigateToURL sends an address that passed its checks. The window front end installs a
// SpawnUrlOpener (the desktop's browser), the headless runner keeps the TraceUrlOpener, tests a
// RecordingUrlOpener.

#include <memory>
#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url, const std::string& window) = 0;
};

// The session's opener, read and installed through these functions (SessionUrlOpener.cpp, which
// knows the opener it starts with).

// The opener in use (a TraceUrlOpener until one is installed).
UrlOpener& urlOpener();
// Installs an opener; returns the previous one. Null goes back to a TraceUrlOpener.
std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener);

}  // namespace platform
