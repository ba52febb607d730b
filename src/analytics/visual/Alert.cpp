/*
 * Builds an alert on top of Label. The constructor defaults the colour and alignment, makes the
 * alert clickable and points each action back to it. Each layout lets Label rebuild the text and
 * then appends the action links. A link click goes through onLink to the matching action, which
 * may call back into callMethod, and the alert then closes unless autoClose is off.
 */
#include "analytics/visual/Alert.h"

#include "analytics/visual/Style.h"

namespace analytics {

Alert::Alert(std::string text, std::vector<AlertAction> actions, std::string tag, std::uint32_t color,
             const Align* align, bool stick, bool onNextLine)
    : Label(std::move(text), std::move(tag), color != 0 ? color : Style::alertColor,
            align ? align : &Align::center, stick),
      actionOnNextLine(onNextLine),
      actions_(std::move(actions)) {
    selectable = true;
    setMouseChildren(true);
    setButtonMode(true);
    setMouseEnabled(true);
    setUseHandCursor(true);
    // Actions that name a method reach it through container, so every action must point at this
    // alert.
    for (AlertAction& a : actions_) a.container = this;
}

void Alert::layout() {
    Label::layout();
    defineActions();
}

void Alert::defineActions() {
    // For example, with actionOnNextLine false and actions A and B, this appends " | A | B" as two
    // event links, styled with the uiAlertAction tag.
    std::string text = actionOnNextLine ? "\n" : " |";
    text += " ";
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (i) text += " | ";
        text += "<a href=\"event:" + actions_[i].activator + "\">" + actions_[i].name + "</a>";
    }
    appendText(text, "uiAlertAction");
}

void Alert::onLink(const std::string& link) {
    if (AlertAction* action = getAction(link)) action->execute();
    // The alert closes even when no action matches the link.
    if (autoClose) close();
}

void Alert::close() {
    if (auto* p = parent()) p->removeChild(this);
}

bool Alert::isValidAction(const std::string& activator) const {
    for (const AlertAction& a : actions_)
        if (a.activator == activator) return true;
    return false;
}

AlertAction* Alert::getAction(const std::string& activator) {
    for (AlertAction& a : actions_)
        if (a.activator == activator) return &a;
    return nullptr;
}

void Alert::callMethod(const std::string& name) {
    if (name == "close") close();
}

// (An action calls a method of its alert by name: it runs here, with the alert, so that the action
// itself knows no alert.)
void AlertAction::execute() {
    // An empty callback or empty function does nothing. A method name needs container to be set.
    if (auto* f = std::get_if<std::function<void()>>(&callback_)) {
        if (*f) (*f)();
    } else if (auto* method = std::get_if<std::string>(&callback_)) {
        if (container) container->callMethod(*method);
    }
}

std::string Alert::spaces(int n) {
    // For example, n = 18 gives 190 blanks.
    return std::string(static_cast<std::size_t>(n + 1) * 10, ' ');
}

}  // namespace analytics
