/*
 * Keeps the domain's mode and name. A custom name is checked for its leading period, and switching
 * to mode none clears the name.
 */
#include "analytics/Domain.h"

namespace analytics {

Domain::Domain(const DomainNameMode* mode, const std::string& name, DebugConfigurationRef debug)
    : mode_(mode ? mode : &DomainNameMode::automatic), debug_(std::move(debug)) {
    // Only custom mode runs the name check. Other modes take the name as given.
    if (mode_ == &DomainNameMode::custom)
        setName(name);
    else
        name_ = name;
}

void Domain::setMode(const DomainNameMode* mode) {
    mode_ = mode;
    if (mode_ == &DomainNameMode::none) name_.clear();
}

void Domain::setName(const std::string& name) {
    if ((name.empty() || name[0] != '.') && debug_)
        debug_->warning("missing leading period \".\", cookie will only be accessible on " + name,
                        &VisualDebugMode::geek);
    name_ = name;
}

}  // namespace analytics
