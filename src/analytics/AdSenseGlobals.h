#pragma once
// The hosting page's shared analytics globals (gaGlobal and its hit, session, visitor ids and
// domain hash). Without a page every read is null and every write does nothing.

#include <optional>
#include <string>

#include "analytics/JavascriptProxy.h"

namespace analytics {

class AdSenseGlobals : public JavascriptProxy {
public:
    using Text = std::optional<std::string>;

    explicit AdSenseGlobals(DebugConfigurationRef debug) : JavascriptProxy(std::move(debug)) {}

    // The page object gaGlobal is present (truthy).
    bool gaGlobal();
    Text hid();
    void setHid(const std::string& value);
    Text sid();
    void setSid(const std::string& value);
    Text vid();
    void setVid(const std::string& value);
    Text dh();

    static const char* const gaGlobal_js;

private:
    void verify();
    Text readText(const char* expression);
    void write(const char* expression, const std::string& value);
    bool gaGlobalVerified_ = false;
};

}  // namespace analytics
