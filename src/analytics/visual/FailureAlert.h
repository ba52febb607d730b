#pragma once
// The failure of an operation, titled "Failure" when the debug panel is verbose.

#include <string>
#include <vector>

#include "analytics/visual/OutcomeAlert.h"
#include "analytics/visual/Style.h"

namespace analytics {

class FailureAlert : public OutcomeAlert {
public:
    FailureAlert(const DebugConfigurationRef& debug, std::string text, std::vector<AlertAction> actions)
        : OutcomeAlert(debug, "Failure", "uiFailure", Style::failureColor, std::move(text),
                       std::move(actions)) {}
};

}  // namespace analytics
