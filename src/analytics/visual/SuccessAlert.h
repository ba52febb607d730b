#pragma once
// The success of an operation, titled "Success" when the debug panel is verbose.

#include <string>
#include <vector>

#include "analytics/visual/OutcomeAlert.h"
#include "analytics/visual/Style.h"

namespace analytics {

class SuccessAlert : public OutcomeAlert {
public:
    SuccessAlert(const DebugConfigurationRef& debug, std::string text, std::vector<AlertAction> actions)
        : OutcomeAlert(debug, "Success", "uiSuccess", Style::successColor, std::move(text),
                       std::move(actions)) {}
};

}  // namespace analytics
