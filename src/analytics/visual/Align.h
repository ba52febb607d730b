#pragma once
// Where a widget places itself in its target (the stage or the content area of a panel). The ten
// alignments are shared constants, compared by identity.

#include <string>

namespace analytics {

class Align {
public:
    Align(int value = 0, std::string name = "") : value_(value), name_(std::move(name)) {}

    int valueOf() const { return value_; }
    const std::string& toString() const { return name_; }

    static const Align none;
    static const Align top;
    static const Align bottom;
    static const Align right;
    static const Align left;
    static const Align center;
    static const Align topLeft;
    static const Align topRight;
    static const Align bottomLeft;
    static const Align bottomRight;

private:
    int value_;
    std::string name_;
};

}  // namespace analytics
