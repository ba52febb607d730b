#pragma once
// One link of an alert: its text (`name`), the target the link carries (`activator`) and what
// runs when it is clicked: a function, or the name of a method of the alert ("close").

#include <functional>
#include <string>
#include <variant>

namespace analytics {

class Alert;

class AlertAction {
public:
    using Callback = std::variant<std::monostate, std::function<void()>, std::string>;

    AlertAction(std::string name, std::string activator, Callback callback = {})
        : activator(std::move(activator)), name(std::move(name)), callback_(std::move(callback)) {}

    void execute();

    Alert* container = nullptr;
    std::string activator;
    std::string name;

private:
    Callback callback_;
};

}  // namespace analytics
