#pragma once
// The hosting page's shared analytics globals (pageGlobal and its hit, session, visitor ids and
// domain hash). Without a page every read is null and every write does nothing.

#include <optional>
#include <string>

#include "analytics/JavascriptProxy.h"

namespace analytics {

class PageGlobals : public JavascriptProxy {
public:
    using Text = std::optional<std::string>;

    explicit PageGlobals(DebugConfigurationRef debug) : JavascriptProxy(std::move(debug)) {}

    // The page object pageGlobal is present (truthy).
    bool pageGlobal();
    Text hid();
    void setHid(const std::string& value);
    Text sid();
    void setSid(const std::string& value);
    Text vid();
    void setVid(const std::string& value);
    Text dh();

    static const char* const pageGlobal_js;

private:
    void verify();
    Text readText(const char* expression);
    void write(const char* expression, const std::string& value);
    bool pageGlobalVerified_ = false;
};

}  // namespace analytics
