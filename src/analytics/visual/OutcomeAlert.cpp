/*
 * Builds the alert that reports the outcome of an operation. When the debug configuration is
 * verbose, the text gets an underlined title and the alert is centred; otherwise it is placed at
 * the bottom left.
 */
#include "analytics/visual/OutcomeAlert.h"

namespace analytics {

namespace {
bool verbose(const DebugConfigurationRef& debug) {
    return debug && debug->verbose();
}
// The title uses the uiAlertTitle class and is followed by 18 spaces inside the underline, then a
// blank line before the text.
std::string titled(const DebugConfigurationRef& debug, const std::string& title, std::string text) {
    if (!verbose(debug)) return text;
    return "<u><span class=\"uiAlertTitle\">" + title + "</span>" + Alert::spaces(18) + "</u>\n\n" + text;
}
}  // namespace

// The two flags passed to Alert are always opposite: one is set when the configuration is not
// verbose, the other when it is. An expired configuration counts as not verbose.
OutcomeAlert::OutcomeAlert(const DebugConfigurationRef& debug, const std::string& title, std::string tag,
                           std::uint32_t color, std::string text, std::vector<AlertAction> actions)
    : Alert(titled(debug, title, std::move(text)), std::move(actions), std::move(tag), color,
            verbose(debug) ? &Align::center : &Align::bottomLeft, !verbose(debug), verbose(debug)) {}

}  // namespace analytics
