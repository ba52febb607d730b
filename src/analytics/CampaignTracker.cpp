/*
 * Converts a campaign to and from its "utmcsr=...|utmccn=...|..." text. Writing keeps a fixed key
 * order and skips empty fields, so two equal campaigns give equal text and can be compared as
 * strings. Reading turns the "|" pieces into a query string and parses it.
 */
#include "analytics/CampaignTracker.h"

#include <vector>

#include "analytics/TextParts.h"
#include "analytics/Variables.h"

namespace analytics {

namespace {
// Both "+" and " " become "%20": "red shoes+sale" gives "red%20shoes%20sale".
std::string escapeBlanks(const std::string& value) {
    return joinText(splitText(joinText(splitText(value, "+"), "%20"), " "), "%20");
}
}  // namespace

std::string CampaignTracker::toTrackerString() const {
    std::vector<std::string> pieces;
    auto add = [&](const char* key, const std::string& value) {
        if (!value.empty()) pieces.push_back(std::string(key) + "=" + escapeBlanks(value));
    };
    add("utmcsr", source);
    add("utmccn", name);
    add("utmcmd", medium);
    add("utmctr", term);
    add("utmcct", content);
    add("utmcid", id);
    add("utmgclid", clickId);
    return joinText(pieces, "|");
}

void CampaignTracker::fromTrackerString(const std::string& text) {
    // The "|" separators are swapped for "&" so the text parses like a query. Keys that are absent
    // leave their fields unchanged.
    const Variables v(joinText(splitText(text, "|"), "&"));
    auto copy = [&](const char* key, std::string& field) {
        if (auto value = v.get(key)) field = *value;
    };
    copy("utmcid", id);
    copy("utmcsr", source);
    copy("utmccn", name);
    copy("utmcmd", medium);
    copy("utmctr", term);
    copy("utmcct", content);
    copy("utmgclid", clickId);
}

}  // namespace analytics
