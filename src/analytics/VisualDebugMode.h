#pragma once
// Detail levels of the tracker's debug messages, compared by identity and ordered by value.

#include <string>

namespace analytics {

class VisualDebugMode {
public:
    static const VisualDebugMode basic;
    static const VisualDebugMode advanced;
    static const VisualDebugMode geek;

    int valueOf() const { return value_; }
    const std::string& toString() const { return name_; }

private:
    VisualDebugMode(int value, std::string name) : value_(value), name_(std::move(name)) {}
    int value_;
    std::string name_;
};

inline const VisualDebugMode VisualDebugMode::basic{0, "basic"};
inline const VisualDebugMode VisualDebugMode::advanced{1, "advanced"};
inline const VisualDebugMode VisualDebugMode::geek{2, "geek"};

}  // namespace analytics
