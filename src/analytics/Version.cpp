/*
 * Builds, clamps and converts four-part version numbers. Parts set through the constructor, the
 * setters or fromString are clamped to the widths the packed form gives them (4, 4, 8 and 16
 * bits), so valueOf can shift them into one 32-bit word without overlap and fromNumber can split
 * such a word back. fromString reads each separated part with parseIntPart, and the constructor
 * accepts either separate parts or a lone packed number.
 */
#include "analytics/Version.h"

#include <algorithm>
#include <cmath>

#include "analytics/TextParts.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {

// The language's parseInt with automatic radix, then ToUint32.
std::uint32_t parseIntPart(std::string_view s) {
    // Only space, tab, newline and carriage return are skipped. A sign may follow, then an
    // optional 0x or 0X that switches to base 16.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int radix = 10;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        radix = 16;
        i += 2;
    }
    // The value is built as a double, so long digit strings do not wrap before the final 32-bit
    // conversion. A negative result wraps there and is then clamped by the setter.
    double value = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
        int d = -1;
        const char c = s[i];
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        // Reading stops at the first character that is not a digit in the radix, so "12abc" gives
        // 12 and "0x1F" gives 31.
        if (d < 0) break;
        value = value * radix + d;
        any = true;
    }
    // No digit at all, as in "", "abc" or a bare "0x", gives 0.
    if (!any) return 0;
    return platform::toUint32(negative ? -value : value);
}

}  // namespace

Version::Version(std::uint32_t major, std::uint32_t minor, std::uint32_t build, std::uint32_t revision) {
    // A value above 15 cannot be a major, so a lone one is unpacked as valueOf's word. For
    // example, 0x12340005 gives 1.2.52.5.
    if (major > 15 && minor == 0 && build == 0 && revision == 0) {
        const Version unpacked = fromNumber(major);
        major = unpacked.major_;
        minor = unpacked.minor_;
        build = unpacked.build_;
        revision = unpacked.revision_;
    }
    setMajor(major);
    setMinor(minor);
    setBuild(build);
    setRevision(revision);
}

void Version::setMajor(std::uint32_t v) {
    major_ = std::min<std::uint32_t>(v, 15);
}
void Version::setMinor(std::uint32_t v) {
    minor_ = std::min<std::uint32_t>(v, 15);
}
void Version::setBuild(std::uint32_t v) {
    build_ = std::min<std::uint32_t>(v, 255);
}
void Version::setRevision(std::uint32_t v) {
    revision_ = std::min<std::uint32_t>(v, 65535);
}

int Version::getFields() const {
    if (revision_ != 0) return 4;
    if (build_ != 0) return 3;
    if (minor_ != 0) return 2;
    return 1;
}

std::string Version::toString(int fields) const {
    if (fields < 1 || fields > 4) fields = getFields();
    const std::uint32_t parts[] = {major_, minor_, build_, revision_};
    std::string out;
    for (int i = 0; i < fields; ++i) {
        if (i) out += '.';
        out += std::to_string(parts[i]);
    }
    return out;
}

std::uint32_t Version::valueOf() const {
    return (major_ << 28) | (minor_ << 24) | (build_ << 16) | revision_;
}

bool Version::equals(const Version& o) const {
    return major_ == o.major_ && minor_ == o.minor_ && build_ == o.build_ && revision_ == o.revision_;
}

Version Version::fromString(std::string_view text, std::string_view separator) {
    Version v;
    // Empty text gives 0.0.0.0. Text without the separator is read whole as the major, so "7"
    // gives 7.0.0.0.
    if (text.empty()) return v;
    if (separator.empty() || text.find(separator) == std::string_view::npos) {
        v.setMajor(parseIntPart(text));
        return v;
    }
    const auto parts = splitText(text, separator);
    // Missing parts become 0, and parts past the fourth are ignored: "1.2" gives 1.2.0.0.
    auto part = [&](std::size_t i) { return i < parts.size() ? parseIntPart(parts[i]) : 0u; };
    v.setMajor(part(0));
    v.setMinor(part(1));
    v.setBuild(part(2));
    v.setRevision(part(3));
    return v;
}

Version Version::fromNumber(double value) {
    Version v;
    // NaN, zero, negative and infinite values all give 0.0.0.0.
    if (std::isnan(value) || value <= 0 || std::isinf(value)) return v;
    // The cast keeps all 32 bits of the wrapped value, so a major of 8 or more survives. The masks
    // keep every part in range without the setters.
    const auto bits = static_cast<std::uint32_t>(platform::toInt32(value));
    v.major_ = bits >> 28;
    v.minor_ = (bits >> 24) & 0xF;
    v.build_ = (bits >> 16) & 0xFF;
    v.revision_ = bits & 0xFFFF;
    return v;
}

}  // namespace analytics
