/*
 * Implements the URI escape and unescape functions over UTF-8 strings byte by byte. Both encoders
 * share one loop that keeps allowed ASCII bytes and percent-escapes the UTF-8 bytes of every other
 * code point, with readCodePoint turning bad input into U+FFFD. decodeURI joins consecutive %XX
 * escapes back into one UTF-8 sequence only when they validate, and unescape pairs %u surrogate
 * halves into one code point.
 */
#include "platform/text/UriCodec.h"

#include <cstdint>

#include "platform/text/Utf8.h"

namespace platform {

namespace {

// Uppercase digits, so escapes come out as "%C3%A9", not "%c3%a9".
constexpr char kHex[] = "0123456789ABCDEF";
constexpr char32_t kReplacement = 0xFFFD;

bool isAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isComponentMark(unsigned char c) {
    switch (c) {
        case '-':
        case '_':
        case '.':
        case '!':
        case '~':
        case '*':
        case '\'':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

bool isUriReserved(unsigned char c) {
    switch (c) {
        case ';':
        case ',':
        case '/':
        case '?':
        case ':':
        case '@':
        case '&':
        case '=':
        case '+':
        case '$':
        case '#':
            return true;
        default:
            return false;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one code point at `i`; invalid UTF-8 (surrogates and overlong forms included) gives
// U+FFFD and skips one byte.
char32_t readCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + len > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the two-byte minimum 0x80, so it yields
    // U+FFFD and skips only C0; the following 80 then yields U+FFFD on its own.
    const char32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += len;
    return cp;
}

template <class Keep>
std::string encode(std::string_view text, Keep keep) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Only ASCII bytes can be kept as they are; anything else, or ASCII the predicate rejects
        // such as a space ("%20"), goes through readCodePoint.
        if (c < 0x80 && keep(c)) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::string bytes;
        appendUtf8(bytes, readCodePoint(text, i));
        for (unsigned char b : bytes) {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

// The byte of a "%XX" at `i`, or -1.
int percentByte(std::string_view s, std::size_t i) {
    // Needs all three characters: a "%4" at the end gives -1; hex digits of either case are read.
    if (i + 2 >= s.size() || s[i] != '%') return -1;
    const int hi = hexValue(s[i + 1]);
    const int lo = hexValue(s[i + 2]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

}  // namespace

std::string encodeURI(std::string_view text) {
    return encode(text, [](unsigned char c) { return isAlnum(c) || isComponentMark(c) || isUriReserved(c); });
}

std::string encodeURIComponent(std::string_view text) {
    return encode(text, [](unsigned char c) { return isAlnum(c) || isComponentMark(c); });
}

std::string decodeURI(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const int b0 = percentByte(text, i);
        if (b0 < 0) {
            out += text[i++];
            continue;
        }
        if (b0 < 0x80) {
            // A reserved character stays escaped as written (e.g. "%2F"), so decoding keeps the
            // URI's structure.
            if (isUriReserved(static_cast<unsigned char>(b0)))
                out.append(text.substr(i, 3));
            else
                out += static_cast<char>(b0);
            i += 3;
            continue;
        }
        // A multi-byte sequence: every byte must come as %XX and form one valid code point.
        int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
        std::string bytes(1, static_cast<char>(b0));
        bool ok = len > 0;
        for (int k = 1; ok && k < len; ++k) {
            const int b = percentByte(text, i + 3 * k);
            if (b < 0 || (b & 0xC0) != 0x80)
                ok = false;
            else
                bytes += static_cast<char>(b);
        }
        if (ok) {
            std::size_t j = 0;
            const char32_t cp = readCodePoint(bytes, j);
            ok = j == bytes.size() && cp != kReplacement;
        }
        if (ok) {
            out += bytes;
            i += 3 * len;
        } else {
            // Only the first escape is copied, so later ones are retried: "%C3%41" gives "%C3A".
            out.append(text.substr(i, 3));
            i += 3;
        }
    }
    return out;
}

std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    char32_t pendingHigh = 0;
    auto flushHigh = [&] {
        if (pendingHigh) appendUtf8(out, kReplacement);
        pendingHigh = 0;
    };
    while (i < text.size()) {
        char32_t unit = 0;
        std::size_t used = 0;
        // %u takes exactly four hex digits as one UTF-16 unit; otherwise the "%" is kept as text,
        // since "u" is no hex digit for percentByte.
        if (text[i] == '%' && i + 6 <= text.size() && text[i + 1] == 'u') {
            int v = 0;
            bool ok = true;
            for (int k = 2; ok && k < 6; ++k) {
                const int h = hexValue(text[i + k]);
                if (h < 0) ok = false;
                v = v * 16 + h;
            }
            if (ok) {
                unit = static_cast<char32_t>(v);
                used = 6;
            }
        }
        if (!used) {
            const int b = percentByte(text, i);
            if (b >= 0) {
                // The byte is taken as a Latin-1 code point, so "%E9" becomes é written as UTF-8.
                unit = static_cast<char32_t>(b);
                used = 3;
            }
        }
        if (!used) {
            flushHigh();
            out += text[i++];
            continue;
        }
        i += used;
        // A high half waits for the next unit; an earlier unpaired one is first written as U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            flushHigh();
            pendingHigh = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (pendingHigh) {
                // Example: %uD83D%uDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                appendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                pendingHigh = 0;
            } else {
                // A low half with no high half before it becomes U+FFFD.
                appendUtf8(out, kReplacement);
            }
        } else {
            flushHigh();
            appendUtf8(out, unit);
        }
    }
    // A high half left at the end of the text is written as U+FFFD.
    flushHigh();
    return out;
}

}  // namespace platform
