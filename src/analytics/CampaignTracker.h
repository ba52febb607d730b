/*
 * Holds one campaign's seven fields. The class's methods write them to and read them from the
 * "|"-separated tracker text.
 */
#pragma once
// One campaign description and its text form (utmcsr=...|utmccn=...|...).

#include <string>

namespace analytics {

class CampaignTracker {
public:
    CampaignTracker(std::string id = "", std::string source = "", std::string clickId = "",
                    std::string name = "", std::string medium = "", std::string term = "",
                    std::string content = "")
        : content(std::move(content)),
          source(std::move(source)),
          clickId(std::move(clickId)),
          name(std::move(name)),
          term(std::move(term)),
          medium(std::move(medium)),
          id(std::move(id)) {}

    std::string content;
    std::string source;
    std::string clickId;
    std::string name;
    std::string term;
    std::string medium;
    std::string id;

    // Only id, source or click id can make a tracker valid. Name, medium, term or content alone
    // never do.
    bool isValid() const { return !id.empty() || !source.empty() || !clickId.empty(); }
    std::string toTrackerString() const;
    void fromTrackerString(const std::string& text);
};

}  // namespace analytics
