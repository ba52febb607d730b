#pragma once
// Where hits are sent: to the server next to the content, to the analytics service, or both.

#include <string>

namespace analytics {

class ServerOperationMode {
public:
    static const ServerOperationMode local;
    static const ServerOperationMode remote;
    static const ServerOperationMode both;

    int valueOf() const { return value_; }
    const std::string& toString() const { return name_; }

private:
    ServerOperationMode(int value, std::string name) : value_(value), name_(std::move(name)) {}
    int value_;
    std::string name_;
};

inline const ServerOperationMode ServerOperationMode::local{0, "local"};
inline const ServerOperationMode ServerOperationMode::remote{1, "remote"};
inline const ServerOperationMode ServerOperationMode::both{2, "both"};

}  // namespace analytics
