#pragma once
// How the tracked domain name is found: not at all, from the content address, or as given.

#include <string>

namespace analytics {

class DomainNameMode {
public:
    static const DomainNameMode none;
    static const DomainNameMode automatic;
    static const DomainNameMode custom;

    int valueOf() const { return value_; }
    const std::string& toString() const { return name_; }

private:
    DomainNameMode(int value, std::string name) : value_(value), name_(std::move(name)) {}
    int value_;
    std::string name_;
};

inline const DomainNameMode DomainNameMode::none{0, "none"};
inline const DomainNameMode DomainNameMode::automatic{1, "auto"};
inline const DomainNameMode DomainNameMode::custom{2, "custom"};

}  // namespace analytics
