#pragma once
// The outcome of an operation (success or failure). Verbose: centred, with an underlined title and
// the links on a line of their own; otherwise a strip at the bottom left with its links after the
// text.

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/DebugConfiguration.h"
#include "analytics/visual/Alert.h"

namespace analytics {

class OutcomeAlert : public Alert {
protected:
    OutcomeAlert(const DebugConfigurationRef& debug, const std::string& title, std::string tag,
                 std::uint32_t color, std::string text, std::vector<AlertAction> actions);
};

}  // namespace analytics
