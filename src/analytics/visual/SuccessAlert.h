#pragma once
// The outcome of an operation. Verbose: centred, with an underlined title and the links on a line
// of their own; otherwise a strip at the bottom left with its links after the text.

#include <memory>

#include "analytics/DebugConfiguration.h"
#include "analytics/visual/Alert.h"

namespace analytics {

class SuccessAlert : public Alert {
public:
    SuccessAlert(const DebugConfigurationRef& debug, std::string text, std::vector<AlertAction> actions);
};

}  // namespace analytics
