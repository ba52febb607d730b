#pragma once
// Base of the bitmap filters. Filters are plain data: display objects keep copies of them, and the
// renderer may draw them or not. Their fields are declared properties so tweens animate them by name.

#include <memory>

#include "platform/value/Object.h"

namespace platform {

class BitmapFilter : public Object {
public:
    std::string className() const override { return "BitmapFilter"; }
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
    // Takes the values of a filter of the same class (false, and nothing changed, for another class).
    virtual bool copyFrom(const BitmapFilter& other) = 0;
};

using BitmapFilterRef = std::shared_ptr<BitmapFilter>;

}  // namespace platform
