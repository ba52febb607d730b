/*
 * Defines the four fixed protocol values that an address can have. The constructor is private, so
 * none, file, HTTP and HTTPS are the only instances. Callers compare them by address, as
 * Tracker::doTracking does.
 */
#pragma once
// The protocol of an address, compared by identity.

#include <string>

namespace analytics {

class Protocols {
public:
    static const Protocols none;
    static const Protocols file;
    static const Protocols HTTP;
    static const Protocols HTTPS;

    // Gives the numeric order of the instances: 0 for none through 3 for HTTPS.
    int valueOf() const { return value_; }
    const std::string& toString() const { return name_; }

private:
    Protocols(int value, std::string name) : value_(value), name_(std::move(name)) {}
    int value_;
    std::string name_;
};

// Inline variables have one definition across all translation units, so comparing addresses gives
// the same result everywhere.
inline const Protocols Protocols::none{0, "none"};
inline const Protocols Protocols::file{1, "file"};
inline const Protocols Protocols::HTTP{2, "HTTP"};
inline const Protocols Protocols::HTTPS{3, "HTTPS"};

}  // namespace analytics
