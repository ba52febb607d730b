/*
 * Extends the tracker interface with the settings an application reads and changes: the account,
 * both configurations, the mode and visual debug. It adds a readiness flag and the
 * event-dispatcher operations, so one pointer serves both for tracking and for listening to the
 * facade's events.
 */
#pragma once
// The tracker as an application holds it: the tracker API, its settings and its events.

#include <memory>
#include <string>

#include "analytics/AnalyticsAPI.h"
#include "analytics/Configuration.h"
#include "analytics/DebugConfiguration.h"
#include "platform/events/EventDispatcher.h"

namespace analytics {

class AnalyticsTracker : public AnalyticsAPI {
public:
    virtual const std::string& account() const = 0;
    virtual void setAccount(const std::string& account) = 0;
    virtual const ConfigurationRef& config() const = 0;
    virtual void setConfig(ConfigurationRef config) = 0;
    virtual const DebugConfigurationRef& debug() const = 0;
    virtual void setDebug(DebugConfigurationRef debug) = 0;
    virtual const std::string& mode() const = 0;
    virtual void setMode(const std::string& mode) = 0;
    virtual bool visualDebug() const = 0;
    virtual void setVisualDebug(bool visualDebug) = 0;
    // Tells whether a back end exists yet; AppTracker sets this only at the end of its build.
    virtual bool isReady() const = 0;

    // The parameters match platform::EventDispatcher::addEventListener, so an implementation can
    // forward them unchanged.
    virtual void addEventListener(const std::string& type, const platform::FunctionRef& listener,
                                  bool useCapture = false, int priority = 0,
                                  bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const platform::FunctionRef& listener,
                                     bool useCapture = false) = 0;
    virtual bool dispatchEvent(const platform::EventRef& event) = 0;
    virtual bool hasEventListener(const std::string& type) const = 0;
    virtual bool willTrigger(const std::string& type) const = 0;
};

}  // namespace analytics
