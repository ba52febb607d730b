/*
 * Builds a failure alert whose form depends on the debug configuration. When it is verbose, the
 * text gets an underlined "Failure" title padded with 190 blanks, is centred, floats and puts its
 * links on their own line. Otherwise it is plain, sits bottom-left, sticks to the edge and puts
 * its links after a bar.
 */
#include "analytics/visual/FailureAlert.h"

#include "analytics/visual/Style.h"

namespace analytics {

namespace {
bool verbose(const DebugConfigurationRef& debug) {
    // A null configuration counts as not verbose.
    return debug && debug->verbose();
}
std::string titled(const DebugConfigurationRef& debug, std::string text) {
    if (!verbose(debug)) return text;
    return "<u><span class=\"uiAlertTitle\">Failure</span>" + Alert::spaces(18) + "</u>\n\n" + text;
}
}  // namespace

FailureAlert::FailureAlert(const DebugConfigurationRef& debug, std::string text,
                           std::vector<AlertAction> actions)
    : Alert(titled(debug, std::move(text)), std::move(actions), "uiFailure", Style::failureColor,
            verbose(debug) ? &Align::center : &Align::bottomLeft, !verbose(debug), verbose(debug)) {}

}  // namespace analytics
