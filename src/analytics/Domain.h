#pragma once
// The tracked domain: a mode and a name. A custom name without a leading "." draws a warning.

#include <string>

#include "analytics/DebugConfiguration.h"
#include "analytics/DomainNameMode.h"

namespace analytics {

class Domain {
public:
    Domain(const DomainNameMode* mode = nullptr, const std::string& name = "",
           DebugConfigurationRef debug = nullptr);

    const DomainNameMode* mode() const { return mode_; }
    void setMode(const DomainNameMode* mode);
    const std::string& name() const { return name_; }
    void setName(const std::string& name);

private:
    const DomainNameMode* mode_;
    DebugConfigurationRef debug_;
    std::string name_;
};

}  // namespace analytics
