#pragma once
// Reads and caches ten facts of the hosting page (null without a page).

#include <optional>
#include <string>

#include "analytics/JavascriptProxy.h"

namespace analytics {

class HTMLDOM : public JavascriptProxy {
public:
    using Text = std::optional<std::string>;

    explicit HTMLDOM(DebugConfigurationRef debug) : JavascriptProxy(std::move(debug)) {}

    void cacheProperties();
    Text host();
    Text language();
    Text characterSet();
    Text colorDepth();
    Text location();
    Text pathname();
    Text protocol();
    Text search();
    Text referrer();
    Text title();

    static const char* const cache_properties_js;

private:
    // The cached value when non-empty; otherwise the page is asked (an empty answer is not cached).
    Text read(Text& cache, const char* expression, const char* fallback = nullptr, bool asString = false);

    Text referrer_, language_, host_, pathname_, location_, search_, characterSet_, title_, protocol_,
        colorDepth_;
};

}  // namespace analytics
