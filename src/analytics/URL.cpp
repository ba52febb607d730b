/*
 * Parses the lower-cased address again on every call. The protocol decides whether there is a host
 * at all. The host then marks where the path and query begin. The host's dot-separated labels give
 * the domain, and the domain gives the sub-domain.
 */
#include "analytics/URL.h"

#include "analytics/TextParts.h"

namespace analytics {

URL::URL(const std::string& address) : url_(toLowerText(address)) {}

// Only these four schemes are recognised. Callers, hostName included, compare the returned
// reference by address against the Protocols constants.
const Protocols& URL::protocol() const {
    const std::string scheme = splitText(url_, "://")[0];
    if (scheme == "file") return Protocols::file;
    if (scheme == "http") return Protocols::HTTP;
    if (scheme == "https") return Protocols::HTTPS;
    return Protocols::none;
}

std::string URL::hostName() const {
    const Protocols& p = protocol();
    // A file or unknown scheme has no host, so afterHost then strips nothing and path and search
    // read the whole remainder.
    if (&p == &Protocols::file || &p == &Protocols::none) return "";
    std::string host = url_;
    if (host.find("://") != std::string::npos) host = splitText(host, "://")[1];
    host = splitText(host, "/")[0];
    return splitText(host, "?")[0];
}

std::string URL::afterHost() const {
    std::string rest = url_;
    if (rest.find("://") != std::string::npos) rest = splitText(rest, "://")[1];
    const std::string host = hostName();
    if (startsWithText(rest, host)) rest = rest.substr(host.size());
    return rest;
}

std::string URL::path() const {
    std::string rest = afterHost();
    if (rest.find('?') != std::string::npos) rest = splitText(rest, "?")[0];
    if (rest.empty() || rest[0] != '/') rest = "/" + rest;
    return rest;
}

std::string URL::search() const {
    std::string rest = afterHost();
    if (rest.find('?') == std::string::npos) return "";
    return splitText(rest, "?")[1];
}

std::string URL::domain() const {
    const std::string host = hostName();
    if (host.empty() || host.find('.') == std::string::npos) return "";
    const auto labels = splitText(host, ".");
    switch (labels.size()) {
        case 2:
            return host;
        case 3:
            return labels[1] == "co" ? host : labels[1] + "." + labels[2];
        case 4:
            return labels[1] + "." + labels[2] + "." + labels[3];
        default:
            return "";
    }
}

std::string URL::subDomain() const {
    const std::string d = domain();
    const std::string host = hostName();
    if (d.empty() || d == host) return "";
    return joinText(splitText(host, "." + d), "");
}

}  // namespace analytics
