/*
 * Holds the out-of-line parts of Array: the length property, strict-equality search, splice and
 * join. Every mutating path goes through written().
 */
#include "platform/value/Array.h"

namespace platform {

const PropertyTable& Array::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&Object::classProperties());
        PropertyAccessor length;
        length.get = [](const Object& o) {
            return Value(static_cast<double>(static_cast<const Array&>(o).length()));
        };
        // The value is converted with toUint32, so negative or fractional lengths wrap or truncate
        // as that conversion does.
        length.set = [](Object& o, const Value& v) { static_cast<Array&>(o).setLength(v.toUint32()); };
        t.add("length", length);
        return t;
    }();
    return table;
}

int Array::indexOf(const Value& v) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].strictEquals(v)) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Array> Array::splice(std::size_t start, std::size_t count) {
    // written() runs before any clamping, so the revision moves even when nothing ends up removed.
    written();
    if (start > items_.size()) start = items_.size();
    // Once start is clamped, size - start cannot underflow. With size 5, start 3 and count 10,
    // count becomes 2; with start 7, start becomes 5 and count 0.
    if (count > items_.size() - start) count = items_.size() - start;
    auto removed =
        std::make_shared<Array>(std::vector<Value>(items_.begin() + start, items_.begin() + start + count));
    items_.erase(items_.begin() + start, items_.begin() + start + count);
    return removed;
}

std::string Array::join(std::string_view sep) const {
    std::string out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i) out += sep;
        // Null and undefined elements print as nothing, so [1, null, 3] joins to "1,,3".
        if (!items_[i].isNullish()) out += items_[i].toString();
    }
    return out;
}

}  // namespace platform
