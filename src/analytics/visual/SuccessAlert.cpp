/*
 * Builds the success alert. When the debug configuration is verbose, it is centred under an
 * underlined "Success" title; otherwise it is a strip at the bottom left with the uiSuccess class
 * and the success colour.
 */
#include "analytics/visual/SuccessAlert.h"

#include "analytics/visual/Style.h"

namespace analytics {

namespace {
bool verbose(const DebugConfigurationRef& debug) {
    return debug && debug->verbose();
}
// An expired configuration counts as not verbose, so the text is returned unchanged.
std::string titled(const DebugConfigurationRef& debug, std::string text) {
    if (!verbose(debug)) return text;
    return "<u><span class=\"uiAlertTitle\">Success</span>" + Alert::spaces(18) + "</u>\n\n" + text;
}
}  // namespace

SuccessAlert::SuccessAlert(const DebugConfigurationRef& debug, std::string text,
                           std::vector<AlertAction> actions)
    : Alert(titled(debug, std::move(text)), std::move(actions), "uiSuccess", Style::successColor,
            verbose(debug) ? &Align::center : &Align::bottomLeft, !verbose(debug), verbose(debug)) {}

}  // namespace analytics
