/*
 * Runs an alert action. A stored function is called if it is non-empty, a stored method name is
 * passed to the owning alert's callMethod once container is set, and an empty callback does
 * nothing.
 */
#include "analytics/visual/AlertAction.h"

#include "analytics/visual/Alert.h"

namespace analytics {

void AlertAction::execute() {
    if (auto* f = std::get_if<std::function<void()>>(&callback_)) {
        if (*f) (*f)();
    } else if (auto* method = std::get_if<std::string>(&callback_)) {
        if (container) container->callMethod(*method);
    }
}

}  // namespace analytics
