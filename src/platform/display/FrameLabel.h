#pragma once
// A label of a timeline frame, as listed by MovieClip::currentLabels.

#include "platform/value/Object.h"

namespace platform {

class FrameLabel : public Object {
public:
    FrameLabel(std::string name, int frame) : name_(std::move(name)), frame_(frame) {}

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "FrameLabel"; }

    const std::string& name() const { return name_; }
    int frame() const { return frame_; }

private:
    std::string name_;
    int frame_;
};

}  // namespace platform
