#pragma once
// The visual debug panel as the debug configuration sees it. No panel is built in this program;
// the interface stays so that one can be attached.

#include <memory>
#include <string>

#include "platform/value/Object.h"

namespace analytics {

class GIFRequest;

class ILayout {
public:
    virtual ~ILayout() = default;
    virtual void init() = 0;
    virtual void destroy() = 0;
    virtual void addToStage(const platform::ObjectRef& visual) = 0;
    virtual void addToPanel(const std::string& name, const platform::ObjectRef& visual) = 0;
    virtual void bringToFront(const platform::ObjectRef& visual) = 0;
    virtual bool isAvailable() = 0;
    virtual void createVisualDebug() = 0;
    virtual void createPanel(const std::string& name, unsigned width, unsigned height) = 0;
    virtual void createInfo(const std::string& message) = 0;
    virtual void createWarning(const std::string& message) = 0;
    virtual void createAlert(const std::string& message) = 0;
    virtual void createFailureAlert(const std::string& message) = 0;
    virtual void createSuccessAlert(const std::string& message) = 0;
    virtual void createGIFRequestAlert(const std::string& message, const std::string& requestUrl,
                                       GIFRequest* ref) = 0;
};

}  // namespace analytics
