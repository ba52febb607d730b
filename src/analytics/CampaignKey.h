#pragma once
// The names of the query keys that tag a campaign link.

#include <string>

namespace analytics {

struct CampaignKey {
    std::string UCMD = "utm_medium";
    std::string UCID = "utm_id";
    std::string UCTR = "utm_term";
    std::string UCSR = "utm_source";
    std::string UCNO = "utm_nooverride";
    std::string UCCN = "utm_campaign";
    std::string UGCLID = "gclid";
    std::string UCCT = "utm_content";
};

}  // namespace analytics
