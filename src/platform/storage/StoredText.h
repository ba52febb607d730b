#pragma once
// The growing text a value tree's stored form (ValueJsonWriter.h) is written into. Numbers go
// straight into it, never through a text of their own: a save is some 300,000 numbers, nearly all
// of them small whole ones, which take the short way here.

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace platform {

class StoredText {
public:
    // sizeHint: the expected length (e.g. the last write's), to spare the text's regrowth.
    explicit StoredText(std::size_t sizeHint = 0);
    // Keeps only the length of what is written: the text goes into a small buffer, written over
    // and over, so measuring a large tree touches no new memory.
    struct LengthOnly {};
    explicit StoredText(LengthOnly);
    // Characters written so far.
    std::size_t length() const { return dropped_ + used_; }

    void put(char c) {
        *room(1) = c;
        ++used_;
    }
    void put(std::string_view s);
    void putNumber(double d) {
        char* at = room(kMaxNumberText);
        used_ = static_cast<std::size_t>(writeNumber(at, d) - text_.data());
    }
    // A list of numbers, brackets and commas included.
    void putNumbers(std::span<const double> numbers);
    // A quoted text: quotes, backslashes and control characters escaped, invalid UTF-8 replaced.
    void putString(std::string_view s);
    // An object's property name and its colon; a name beginning with "$" gets one more, so no
    // name reads as a marker.
    void putKey(std::string_view name);
    // Anything but an object.
    void putPrimitive(const Value& v);

    std::string take() &&;

private:
    // The longest text a number takes (a marker object, or 24 characters of a double).
    static constexpr std::size_t kMaxNumberText = 32;

    // Writes d at `at` (room for kMaxNumberText) and returns the end.
    static char* writeNumber(char* at, double d) {
        if (d > -2147483648.0 && d < 2147483648.0) {  // false for NaN
            const int whole = static_cast<int>(d);
            if (whole == d && !(whole == 0 && std::signbit(d))) {
                if (static_cast<unsigned>(whole) < 10) {  // the digits 0-9 fill most of a save
                    *at = static_cast<char>('0' + whole);
                    return at + 1;
                }
                return writeWhole(at, whole);
            }
        }
        return writeOtherNumber(at, d);
    }
    static char* writeWhole(char* at, int whole);
    static char* writeOtherNumber(char* at, double d);

    // Room for n more characters at the end of what is written.
    char* room(std::size_t n) {
        if (text_.size() - used_ < n) grow(n);
        return text_.data() + used_;
    }
    void grow(std::size_t n);

    std::string text_;  // its size is the room; the first used_ characters are written
    std::size_t used_ = 0;
    bool lengthOnly_ = false;
    std::size_t dropped_ = 0;  // characters written and let go (LengthOnly)
};

}  // namespace platform
