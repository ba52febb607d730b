/*
 * Holds the style-sheet text with one class per widget tag used with the panel's labels, plus
 * underlined links. It is parsed once, on first use, into a shared sheet.
 */
#include "analytics/visual/Style.h"

namespace analytics {

const std::string& Style::defaultSheet() {
    static const std::string text =
        "a{text-decoration: underline;}\n"
        ".uiLabel{color: #000000;font-family: DejaVu Sans;font-size: 12;margin-left: 2;margin-right: 2;}\n"
        ".uiWarning{color: #ffffff;font-family: DejaVu Sans;font-size: 14;font-weight: bold;margin-left: "
        "6;margin-right: "
        "6;}\n"
        ".uiAlert{color: #ffffff;font-family: DejaVu Sans;font-size: 14;font-weight: bold;margin-left: "
        "6;margin-right: "
        "6;}\n"
        ".uiInfo{color: #000000;font-family: DejaVu Sans;font-size: 14;font-weight: bold;margin-left: "
        "6;margin-right: 6;}\n"
        ".uiSuccess{color: #ffffff;font-family: DejaVu Sans;font-size: 12;font-weight: bold;margin-left: "
        "6;margin-right: "
        "6;}\n"
        ".uiFailure{color: #ffffff;font-family: DejaVu Sans;font-size: 12;font-weight: bold;margin-left: "
        "6;margin-right: "
        "6;}\n"
        ".uiAlertAction{color: #ffffff;text-align: center;font-family: DejaVu Sans;font-size: "
        "12;font-weight: "
        "bold;margin-left: 6;margin-right: 6;}\n"
        ".uiAlertTitle{color: #ffffff;font-family: DejaVu Sans;font-size: 16;font-weight: bold;margin-left: "
        "6;margin-right: "
        "6;}\n"
        "\n";
    return text;
}

const platform::StyleSheetRef& Style::sheet() {
    // A function-local static is parsed once, on the first call, and every later call returns that
    // same sheet.
    static const platform::StyleSheetRef parsed = [] {
        auto s = std::make_shared<platform::StyleSheet>();
        s->parseCSS(defaultSheet());
        return platform::StyleSheetRef(s);
    }();
    return parsed;
}

}  // namespace analytics
