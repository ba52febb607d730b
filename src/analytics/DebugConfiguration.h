#pragma once
// The tracker's single debug sink and switchboard. Every tracker part reports through it; it
// shows messages in an attached panel (layout) and writes them as trace lines when asked to. With
// its defaults every entry point is silent.

#include <memory>
#include <string>

#include "analytics/ILayout.h"
#include "analytics/VisualDebugMode.h"

namespace analytics {

class DebugConfiguration {
public:
    virtual ~DebugConfiguration() = default;
    bool GIFRequests = false;
    bool showInfos = true;
    bool minimizedOnStart = false;
    bool traceOutput = false;
    bool javascript = false;
    bool showWarnings = true;
    std::shared_ptr<ILayout> layout;
    int showHideKey = 32;
    int destroyKey = 8;
    double infoTimeout = 1000;
    double warningTimeout = 1500;

    bool verbose() const { return verbose_; }
    void setVerbose(bool v) { verbose_ = v; }

    const VisualDebugMode* mode() const { return mode_; }
    void setMode(const VisualDebugMode* m) { mode_ = m; }
    // A level name: "geek" and "advanced" exactly; any other text is basic.
    void setMode(const std::string& name);

    bool active() const { return active_; }
    void setActive(bool value);

    void info(const std::string& message, const VisualDebugMode* tag = nullptr);
    void warning(const std::string& message, const VisualDebugMode* tag = nullptr);
    void alert(const std::string& message);
    void success(const std::string& message);
    void failure(const std::string& message);
    void alertGifRequest(const std::string& message, const std::string& requestUrl, GIFRequest* ref);

protected:
    // Writes the message as trace lines, with the clock in front at the geek level.
    virtual void trace(const std::string& message);

private:
    bool filter(const VisualDebugMode* tag) const;

    bool verbose_ = false;
    bool active_ = false;
    bool visualInitialized_ = false;
    const VisualDebugMode* mode_ = &VisualDebugMode::basic;
};

using DebugConfigurationRef = std::shared_ptr<DebugConfiguration>;

}  // namespace analytics
