#pragma once
// Volume (0 silent .. 1 full) and panning (-1 left .. 1 right) of a sound channel. A channel hands
// out copies and takes a transform by assignment, as the runtime does; tweens animate `volume` by
// name through the declared numeric properties.

#include <memory>

#include "platform/value/Object.h"

namespace platform {

class SoundTransform : public Object {
public:
    explicit SoundTransform(double volume = 1, double pan = 0) : volume_(volume), pan_(pan) {}

    static std::shared_ptr<SoundTransform> make(double volume = 1, double pan = 0) {
        return std::make_shared<SoundTransform>(volume, pan);
    }
    std::shared_ptr<SoundTransform> copy() const { return make(volume_, pan_); }

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "SoundTransform"; }

    double volume() const { return volume_; }
    void setVolume(double v) { volume_ = v; }
    double pan() const { return pan_; }
    void setPan(double p) { pan_ = p; }

private:
    double volume_;
    double pan_;
};

using SoundTransformRef = std::shared_ptr<SoundTransform>;

}  // namespace platform
