/*
 * Keeps the search engines whose referrers count as organic visits, plus the keywords and
 * referrals to ignore. Each list has a vector that keeps insertion order and a hash map for
 * duplicate checks and lookups, so every add and clear must update both together. Engines are also
 * indexed by name, and each name maps to the positions of its entries. The throwErrors switch
 * belongs to the current game session: when it is on, a duplicate add throws; when it is off, the
 * duplicate is dropped without a word.
 */
#include "analytics/Organic.h"

#include <algorithm>
#include <cctype>

#include "analytics/Variables.h"
#include "platform/core/Session.h"

namespace analytics {

namespace {
// Session part that holds the duplicate switch. It lives at game tier, so each game session gets
// its own value and the default is off.
struct OrganicSwitch {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    bool throwErrors = false;
};

// Casting to unsigned char keeps std::tolower defined for bytes above 127.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

// Returns a reference, so callers can read the switch or assign to it directly.
bool& Organic::throwErrors() {
    return platform::Session::current().part<OrganicSwitch>().throwErrors;
}

void OrganicReferrer::setEngine(const std::string& v) {
    engine_ = lower(v);
}
void OrganicReferrer::setKeyword(const std::string& v) {
    keyword_ = lower(v);
}

// A duplicate is found by the lower-cased "engine?keyword" text. For example, ("Engine", "Q") and
// ("engine", "q") both give "engine?q", so the second add is refused.
void Organic::addSource(const std::string& engine, const std::string& keyword) {
    OrganicReferrer entry(engine, keyword);
    const std::string text = entry.toString();
    if (sourcesCache_.contains(text)) {
        if (throwErrors()) throw OrganicError(text + " already exists, we don't add it.");
        return;
    }
    // The index stored in both maps is the entry's position in sources_, taken right after the
    // push_back.
    sources_.push_back(entry);
    sourcesCache_[text] = sources_.size() - 1;
    // Entries of one engine are listed in the order they were added, so front() is the first
    // registration.
    sourcesEngine_[entry.engine()].push_back(sources_.size() - 1);
}

// Shared by both ignore lists. Values are stored exactly as given, not lower-cased, so the later
// isIgnored lookups are case-sensitive.
void Organic::addIgnored(std::vector<std::string>& list, std::unordered_map<std::string, std::size_t>& cache,
                         const std::string& value) {
    if (cache.contains(value)) {
        if (throwErrors()) throw OrganicError("\"" + value + "\" already exists, we don't add it.");
        return;
    }
    list.push_back(value);
    cache[value] = list.size() - 1;
}

void Organic::addIgnoredKeyword(const std::string& keyword) {
    addIgnored(ignoredKeywords_, ignoredKeywordsCache_, keyword);
}

void Organic::addIgnoredReferral(const std::string& referrer) {
    addIgnored(ignoredReferrals_, ignoredReferralsCache_, referrer);
}

void Organic::clear() {
    clearEngines();
    clearIgnoredReferrals();
    clearIgnoredKeywords();
}

void Organic::clearEngines() {
    sources_.clear();
    sourcesCache_.clear();
    sourcesEngine_.clear();
}

void Organic::clearIgnoredKeywords() {
    ignoredKeywords_.clear();
    ignoredKeywordsCache_.clear();
}

void Organic::clearIgnoredReferrals() {
    ignoredReferrals_.clear();
    ignoredReferralsCache_.clear();
}

// Only the name is lower-cased, so an engine added as "Engine" matches "ENGINE". An empty name
// never matches.
bool Organic::match(const std::string& name) const {
    return !name.empty() && sourcesEngine_.contains(lower(name));
}

const OrganicReferrer* Organic::getReferrerByName(const std::string& name) const {
    if (!match(name)) return nullptr;
    auto it = sourcesEngine_.find(name);
    if (it == sourcesEngine_.end() || it->second.empty()) return nullptr;
    return &sources_[it->second.front()];
}

std::optional<std::string> Organic::getKeywordValue(const OrganicReferrer& entry, const std::string& query) {
    return getKeywordValueFromPath(entry.keyword(), query);
}

std::optional<std::string> Organic::getKeywordValueFromPath(const std::string& keyword,
                                                            const std::string& query) {
    // This is a plain substring test. It rules out queries with no "keyword=" at all before the
    // parse, and it returns nothing in that case.
    if (query.find(keyword + "=") == std::string::npos) return std::nullopt;
    std::string text = query;
    // One leading '?' is removed, so both "?q=a" and "q=a" parse the same way.
    if (!text.empty() && text[0] == '?') text.erase(0, 1);
    std::string replaced;
    // Each '+' becomes "%20", so Variables reads a plus as an encoded space. For example, "?q=a+b"
    // is parsed as "q=a%20b".
    for (char c : text) {
        if (c == '+')
            replaced += "%20";
        else
            replaced += c;
    }
    return Variables(replaced).get(keyword);
}

}  // namespace analytics
