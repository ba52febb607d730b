#pragma once
// The registry of search engines whose referrers count as organic visits, with the keywords and
// referral sources to ignore.

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "analytics/OrganicReferrer.h"

namespace analytics {

// Raised by the registry for a duplicate while `Organic::throwErrors` is on.
class OrganicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Organic {
public:
    // Whether a duplicate entry raises (for the session).
    static bool& throwErrors();

    void addSource(const std::string& engine, const std::string& keyword);
    void addIgnoredKeyword(const std::string& keyword);
    void addIgnoredReferral(const std::string& referrer);
    void clear();
    void clearEngines();
    void clearIgnoredKeywords();
    void clearIgnoredReferrals();

    std::size_t count() const { return sources_.size(); }
    std::size_t ignoredKeywordsCount() const { return ignoredKeywords_.size(); }
    std::size_t ignoredReferralsCount() const { return ignoredReferrals_.size(); }
    const std::vector<OrganicReferrer>& sources() const { return sources_; }

    bool match(const std::string& name) const;
    // The first entry of an engine; none unless match(name).
    const OrganicReferrer* getReferrerByName(const std::string& name) const;
    static std::optional<std::string> getKeywordValue(const OrganicReferrer& entry, const std::string& query);
    static std::optional<std::string> getKeywordValueFromPath(const std::string& keyword,
                                                              const std::string& query);
    bool isIgnoredKeyword(const std::string& keyword) const {
        return ignoredKeywordsCache_.contains(keyword);
    }
    bool isIgnoredReferral(const std::string& referrer) const {
        return ignoredReferralsCache_.contains(referrer);
    }

private:
    static void addIgnored(std::vector<std::string>& list,
                           std::unordered_map<std::string, std::size_t>& cache, const std::string& value);

    std::vector<OrganicReferrer> sources_;
    std::unordered_map<std::string, std::size_t> sourcesCache_;
    std::unordered_map<std::string, std::vector<std::size_t>> sourcesEngine_;
    std::vector<std::string> ignoredKeywords_;
    std::unordered_map<std::string, std::size_t> ignoredKeywordsCache_;
    std::vector<std::string> ignoredReferrals_;
    std::unordered_map<std::string, std::size_t> ignoredReferralsCache_;
};

}  // namespace analytics
