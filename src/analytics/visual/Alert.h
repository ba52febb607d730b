#pragma once
// A message that waits for the user: styled text followed by its action links, on its own line
// or after a bar. Any click on a link runs the link's action and then closes the alert.

#include <string>
#include <vector>

#include "analytics/visual/AlertAction.h"
#include "analytics/visual/Label.h"

namespace analytics {

class Alert : public Label {
public:
    Alert(std::string text, std::vector<AlertAction> actions, std::string tag = "uiAlert",
          std::uint32_t color = 0, const Align* alignement = nullptr, bool stickToEdge = false,
          bool actionOnNextLine = true);

    void layout() override;
    void onLink(const std::string& link) override;
    // Removes the alert from its parent.
    void close();
    bool isValidAction(const std::string& activator) const;
    AlertAction* getAction(const std::string& activator);
    // Runs a method named by an action ("close"); other names do nothing.
    void callMethod(const std::string& name);
    // n + 1 blocks of ten blanks.
    static std::string spaces(int n);

    const std::vector<AlertAction>& actions() const { return actions_; }

    bool autoClose = true;
    bool actionOnNextLine = true;

private:
    void defineActions();
    std::vector<AlertAction> actions_;
};

}  // namespace analytics
