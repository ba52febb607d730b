#pragma once
// An address taken apart (protocol, host, registrable domain, sub-domain, path, query), all in
// lower case. Used for referrers.

#include <string>

#include "analytics/Protocols.h"

namespace analytics {

class URL {
public:
    explicit URL(const std::string& address = "");

    const Protocols& protocol() const;
    std::string hostName() const;
    std::string domain() const;
    std::string subDomain() const;
    std::string path() const;
    std::string search() const;

private:
    // The text after "://" (the whole address without one), with the host dropped from its front.
    std::string afterHost() const;
    std::string url_;
};

}  // namespace analytics
