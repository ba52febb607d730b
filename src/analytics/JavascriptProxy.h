#pragma once
// Access to a hosting web page's scripts. An application has no hosting page, so the interface
// reports itself unavailable and every read gives null; a page interface can be installed where
// the content is embedded in a page (and by tests).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/DebugConfiguration.h"
#include "platform/value/Value.h"

namespace analytics {

// What a page interface raises for a call the page does not allow its content to make.
class PageSecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavascriptProxy {
public:
    // Runs a named page function (or a function text) with arguments; may throw to report a
    // failing page call (PageSecurityError when the page does not allow it).
    using PageCall =
        std::function<platform::Value(const std::string& function, const std::vector<platform::Value>& args)>;

    explicit JavascriptProxy(DebugConfigurationRef debug);
    virtual ~JavascriptProxy() = default;

    platform::Value getProperty(const std::string& name);
    bool hasProperty(const std::string& path);
    void setProperty(const std::string& path, const platform::Value& value);
    void executeBlock(const std::string& data);
    std::optional<std::string> getPropertyString(const std::string& name);
    void setPropertyByReference(const std::string& path, const std::string& target);
    platform::Value call(const std::string& functionName, const std::vector<platform::Value>& args = {});
    bool isAvailable();

    // Installs the page interface (none: unavailable).
    static void setPageInterface(PageCall call);

    static const char* const hasProperty_js;
    static const char* const setProperty_js;
    static const char* const setPropertyRef_js;

protected:
    DebugConfigurationRef debug_;

private:
    platform::Value invoke(const std::string& functionName, const std::vector<platform::Value>& args);
    bool notAvailableWarning_ = true;
};

}  // namespace analytics
