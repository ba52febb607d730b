#pragma once
// Opens nothing: writes the address as a trace line ("navigateToURL: <address>"). The headless
// runner's opener.

#include "platform/net/UrlOpener.h"

namespace platform {

class TraceUrlOpener : public UrlOpener {
public:
    void open(const std::string& url, const std::string& window) override;
};

}  // namespace platform
