#pragma once
// A named property of one object resolved once to its declared accessor, so that plugins can
// read and write it every frame without a name lookup. Objects without a declared property of
// that name fall back to their dynamic bag.

#include <string>

#include "platform/value/Object.h"

namespace tween {

class PropertyRef {
public:
    PropertyRef() = default;
    PropertyRef(const platform::Object& target, std::string name)
        : accessor_(target.properties().find(name)), name_(std::move(name)) {}

    platform::Value get(const platform::Object& target) const {
        return accessor_ && accessor_->get ? accessor_->get(target) : target.get(name_);
    }
    double getNumber(const platform::Object& target) const {
        return accessor_ && accessor_->getNumber ? accessor_->getNumber(target) : get(target).toNumber();
    }
    void set(platform::Object& target, const platform::Value& value) const {
        if (accessor_) {
            if (accessor_->set) accessor_->set(target, value);
        } else {
            target.set(name_, value);
        }
    }

private:
    const platform::PropertyAccessor* accessor_ = nullptr;
    std::string name_;
};

}  // namespace tween
