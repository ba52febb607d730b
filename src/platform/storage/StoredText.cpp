/*
 * Writes JSON text into a string that grows by doubling. room() reserves worst-case space before
 * each number, string or list, and used_ advances by what was actually written. Non-finite
 * numbers, -0 and undefined are written as marker objects, and keys starting with '$' are escaped
 * so they are not read as markers.
 */
#include "platform/storage/StoredText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace platform {

namespace {

char* copy(char* at, std::string_view text) {
    for (char c : text) *at++ = c;
    return at;
}

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t n;
    // lo and hi bound the second byte. Narrowing them for E0, F0 and F4 rejects overlong forms and
    // code points above U+10FFFF; for example, E0 80 80 fails because 0x80 is below 0xA0.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no UTF-16 surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

StoredText::StoredText(std::size_t sizeHint) {
    // The slack is one eighth of the hint plus 256: a hint of 8000 gives 9256 bytes.
    text_.resize(sizeHint + sizeHint / 8 + 256);
}

StoredText::StoredText(LengthOnly) : lengthOnly_(true) {
    text_.resize(64 * 1024);
}

void StoredText::grow(std::size_t n) {
    if (lengthOnly_) {
        // Only the length is kept: start the buffer over.
        dropped_ += used_;
        used_ = 0;
        // The buffer is reused from its start, and it grows only when one piece is larger than the
        // whole buffer.
        if (n <= text_.size()) return;
    }
    // Doubling keeps regrowth rare, and used_ + n covers a request larger than double the size.
    text_.resize(std::max(text_.size() * 2, used_ + n));
}

void StoredText::put(std::string_view s) {
    copy(room(s.size()), s);
    used_ += s.size();
}

char* StoredText::writeWhole(char* at, int whole) {
    return std::to_chars(at, at + kMaxNumberText, whole).ptr;
}

char* StoredText::writeOtherNumber(char* at, double d) {
    if (std::isnan(d)) return copy(at, "{\"$num\":\"NaN\"}");
    if (std::isinf(d)) return copy(at, d > 0 ? "{\"$num\":\"Infinity\"}" : "{\"$num\":\"-Infinity\"}");
    // Reached only for -0, since writeNumber() prints +0 as the digit 0.
    if (d == 0) return copy(at, "-0.0");  // +0 is a whole number
    // Whole numbers print as integers; they read back the same.
    constexpr double kExact = 9007199254740992.0;  // 2^53
    // Whole numbers outside int range are printed exactly: for example, 3e9 prints as 3000000000
    // rather than 3e+09. From 2^53 up, the shortest double form is used.
    if (d > -kExact && d < kExact && d == static_cast<double>(static_cast<std::int64_t>(d)))
        return std::to_chars(at, at + kMaxNumberText, static_cast<std::int64_t>(d)).ptr;
    return std::to_chars(at, at + kMaxNumberText, d).ptr;
}

void StoredText::putNumbers(std::span<const double> numbers) {
    // Reserves the worst case once: two brackets, plus a number and a comma for each entry.
    char* const start = room(2 + numbers.size() * (kMaxNumberText + 1));
    char* at = start;
    *at++ = '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) *at++ = ',';
        at = writeNumber(at, numbers[i]);
    }
    *at++ = ']';
    used_ += static_cast<std::size_t>(at - start);
}

void StoredText::putString(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    // At most six characters for each byte, and the quotes.
    char* const start = room(2 + s.size() * 6);
    char* at = start;
    *at++ = '"';
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t n = utf8SequenceLength(s, i);
            // An invalid byte is replaced and skipped alone, so the next byte is checked afresh.
            if (n == 0) {
                at = copy(at, "\xEF\xBF\xBD");  // U+FFFD
                ++i;
            } else {
                at = copy(at, s.substr(i, n));
                i += n;
            }
            continue;
        }
        if (c == '"') {
            at = copy(at, "\\\"");
        } else if (c == '\\') {
            at = copy(at, "\\\\");
        } else if (c < 0x20) {
            at = copy(at, "\\u00");
            *at++ = kHex[c >> 4];
            *at++ = kHex[c & 0xF];
        } else {
            *at++ = static_cast<char>(c);
        }
        ++i;
    }
    *at++ = '"';
    used_ += static_cast<std::size_t>(at - start);
}

void StoredText::putKey(std::string_view name) {
    // For example, a key "$num" is stored as "$$num", so it cannot be read as a marker.
    if (!name.empty() && name[0] == '$') {
        std::string marked(1, '$');
        marked += name;
        putString(marked);
    } else {
        putString(name);
    }
    put(':');
}

void StoredText::putPrimitive(const Value& v) {
    if (v.isNumber())
        putNumber(v.asNumber());
    else if (v.isString())
        putString(v.asString());
    else if (v.isBool())
        put(v.asBool() ? "true" : "false");
    else if (v.isNull())
        put("null");
    else
        put("{\"$undefined\":true}");
}

std::string StoredText::take() && {
    // Callable only on an rvalue: the buffer is cut to what was written and moved out.
    text_.resize(used_);
    return std::move(text_);
}

}  // namespace platform
