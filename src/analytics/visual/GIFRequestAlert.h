#pragma once
// The confirmation of one held hit: centred, in the alert colour, with its links on their own line.

#include "analytics/visual/Alert.h"

namespace analytics {

class GIFRequestAlert : public Alert {
public:
    GIFRequestAlert(std::string text, std::vector<AlertAction> actions)
        : Alert(std::move(text), std::move(actions), "uiAlert", 0, nullptr, false, true) {}
};

}  // namespace analytics
