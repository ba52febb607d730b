/*
 * Describes the running player and its host page. The content address and the platform
 * capabilities are the base, and values read from the page DOM override them when present. The
 * protocol is worked out once and cached, and the domain name and referrer depend on it. The user
 * agent is built lazily from the current application name and version, and the setters keep it in
 * step.
 */
#include "analytics/Environment.h"

#include "analytics/TextParts.h"
#include "platform/system/Capabilities.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {
const platform::CapabilityValues& caps() {
    return platform::Capabilities::current();
}
}  // namespace

Environment::Environment(const std::string& url, const std::string& app, const std::string& version,
                         DebugConfigurationRef debug, std::shared_ptr<HTMLDOM> dom)
    : dom_(std::move(dom)), debug_(std::move(debug)), url_(url) {
    // With no name given, a desktop player in the application sandbox is called "App", and any
    // other player "Player".
    appName_ = !app.empty() ? app : (isApp() ? "App" : "Player");
    appVersion_ = version.empty() ? playerVersion() : Version::fromString(version, ".");
}

const Protocols& Environment::protocol() {
    // Cached after the first call, so a mismatch warning appears at most once.
    if (protocol_) return *protocol_;
    const Protocols* found = &Protocols::none;
    if (!url_.empty()) {
        const std::string lower = toLowerText(url_);
        // Only the first five characters are compared. "https" also needs ':' at index 5, so
        // "httpsx:" yields none.
        const std::string head = lower.substr(0, 5);
        if (head == "file:")
            found = &Protocols::file;
        else if (head == "http:")
            found = &Protocols::HTTP;
        else if (head == "https" && lower.size() > 5 && lower[5] == ':')
            found = &Protocols::HTTPS;
    }
    const std::string page = dom_ ? pageText(dom_->protocol()) : "";
    const std::string own = toLowerText(found->toString()) + ":";
    // A DOM protocol that disagrees, such as "https:" against content "http:", draws a warning,
    // but the content's protocol is kept.
    if (!page.empty() && page != own && debug_)
        debug_->warning("Protocol mismatch: content=" + own + ", DOM=" + page);
    protocol_ = found;
    return *protocol_;
}

std::string Environment::domainName() {
    const Protocols& p = protocol();
    if (&p == &Protocols::HTTP || &p == &Protocols::HTTPS) {
        const std::string prefix = &p == &Protocols::HTTP ? "http://" : "https://";
        std::string name = joinText(splitText(toLowerText(url_), prefix), "");
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos) name = name.substr(0, slash);
        return name;
    }
    if (&p == &Protocols::file) return "localhost";
    return "";
}

std::string Environment::referrer() {
    const std::string page = dom_ ? pageText(dom_->referrer()) : "";
    if (!page.empty()) return page;
    return &protocol() == &Protocols::file ? "localhost" : "";
}

std::string Environment::locationSearch() {
    return dom_ ? pageText(dom_->search()) : "";
}
std::string Environment::locationPath() {
    return dom_ ? pageText(dom_->pathname()) : "";
}
std::string Environment::documentTitle() {
    return dom_ ? pageText(dom_->title()) : "";
}

std::string Environment::language() const {
    const std::string own = caps().language;
    const std::string page = dom_ ? pageText(dom_->language()) : "";
    // The page language is used only when it extends the player's. "en" with page "en-US" gives
    // "en-US", while page "fr" keeps "en".
    if (!page.empty() && page.size() > own.size() && startsWithText(page, own)) return page;
    return own;
}

std::string Environment::languageEncoding() {
    if (!caps().useCodePage) return "UTF-8";
    const std::string page = dom_ ? pageText(dom_->characterSet()) : "";
    // With a code page in use, the page character set is reported, or "-" when the page gives
    // none.
    return page.empty() ? "-" : page;
}

std::string Environment::screenColorDepth() {
    const std::string& kind = caps().screenColor;
    // "bw" maps to 1 and "gray" to 2; anything else is 24. A colour depth from the page replaces
    // it.
    std::string depth = kind == "bw" ? "1" : kind == "gray" ? "2" : "24";
    const std::string page = dom_ ? pageText(dom_->colorDepth()) : "";
    return page.empty() ? depth : page;
}

double Environment::screenWidth() const {
    return caps().screenResolutionX;
}
double Environment::screenHeight() const {
    return caps().screenResolutionY;
}
std::string Environment::operatingSystem() const {
    return caps().os;
}
std::string Environment::playerType() const {
    return caps().playerType;
}

std::optional<std::string> Environment::platform() const {
    // The text after the first "Vendor " is returned, up to any later "Vendor ". With no "Vendor "
    // there is nothing.
    const auto pieces = splitText(caps().manufacturer, "Vendor ");
    if (pieces.size() < 2) return std::nullopt;
    return pieces[1];
}

Version Environment::playerVersion() const {
    const auto words = splitText(caps().version, " ");
    // The second space-separated word is parsed with "," separators: "ABC 10,0,2" gives version
    // 10,0,2. With fewer than two words, "" is parsed.
    return Version::fromString(words.size() > 1 ? words[1] : "", ",");
}

void Environment::setAppName(const std::string& name) {
    // Calling `userAgent()` here creates the agent if it does not exist yet, so it always carries
    // the newest name.
    appName_ = name;
    userAgent().setApplicationProduct(name);
}

void Environment::setAppVersion(const Version& version) {
    appVersion_ = version;
    userAgent().setApplicationVersion(version.toString(4));
}

UserAgent& Environment::userAgent() {
    if (!userAgent_) userAgent_ = std::make_unique<UserAgent>(*this, appName_, appVersion_.toString(4));
    return *userAgent_;
}

bool Environment::isApp() const {
    return playerType() == "Desktop" && caps().sandboxType == "application";
}
bool Environment::isInHTML() const {
    return caps().playerType == "PlugIn";
}

}  // namespace analytics
