/*
 * Implements Value's conversions, equality tests and type names, plus the free number and text
 * helpers they rely on. Each member switches on the variant index in the order Undefined, Null,
 * bool, double, string, ObjectRef (0 to 5), so the case numbers are tied to the declaration order
 * in Value.h. Object values fall to the default case and are handed to objectToNumber or
 * objectToString, which ask the object itself. toInt32 and toUint32 first go through toNumber,
 * then through the free wraparound helpers, while stringToNumber and numberToString handle the
 * text side.
 */
#include "platform/value/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

// A null reference is stored as Null, so the values built here never hold an empty ObjectRef, and
// the default cases below dereference asObject() without a check.
Value::Value(ObjectRef o) {
    if (o)
        v_ = std::move(o);
    else
        v_ = Null{};
}

namespace {

// Only these six ASCII characters are trimmed; other spaces, such as a no-break space, make the
// text NaN.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// For example, "  -1.5e3 " is trimmed, the sign is taken off, body "1.5e3" passes the scan, strtod
// gives 1500, and the result is -1500; " 0x1F " gives 31.
double stringToNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty()) return 0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // size > 2 sends a bare "0x" to the decimal scan, which stops at the 'x' and returns NaN; hex
    // digits accumulate in a double with no overflow check, so very long inputs lose precision
    // instead of wrapping.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double r = 0;
        for (char c : s.substr(2)) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return nan;
            // For "0x1F": 0*16+1 = 1, then 1*16+15 = 31.
            r = r * 16 + d;
        }
        return r;
    }
    std::string_view body = s;
    bool negative = false;
    // body[0] is in range because s is not empty here; a sign is accepted only before decimals and
    // Infinity, so "-0x10" reaches the digit scan, stops at 'x' and gives NaN, and a lone "+"
    // leaves an empty body that ends as NaN.
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Only decimal literals: digits, optional fraction, optional exponent.
    std::size_t i = 0;
    // Digits are needed on at least one side of the point: "5." and ".5" pass, while "." alone is
    // NaN.
    bool digits = false;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, digits = true;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, digits = true;
    }
    if (!digits) return nan;
    // An exponent needs at least one digit, so "1e" and "1e+" are NaN.
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        std::size_t k = j;
        while (k < body.size() && body[k] >= '0' && body[k] <= '9') ++k;
        if (k == j) return nan;
        i = k;
    }
    // Any leftover character, as in "12px", makes the whole text NaN instead of a prefix value.
    if (i != body.size()) return nan;
    // strtod needs a terminated string, which a view is not; body carries no sign, so "-0" comes
    // back as -0.0 through the negation.
    std::string copy(body);
    double r = std::strtod(copy.c_str(), nullptr);
    return negative ? -r : r;
}

// The unsigned result is reinterpreted as two's complement, and C++20 defines this as modular:
// 4294967295 becomes -1 and 2147483648 becomes INT32_MIN.
std::int32_t toInt32(double d) {
    return static_cast<std::int32_t>(toUint32(d));
}

// NaN, the infinities and both zeros give 0; other values are truncated toward zero and reduced
// modulo 2^32, e.g. -1.5 → -1 → fmod -1 → +2^32 → 4294967295.
std::uint32_t toUint32(double d) {
    if (!std::isfinite(d) || d == 0) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::string numberToString(double d) {
    if (std::isnan(d)) return "NaN";
    // Comparing with 0 also catches -0.0, so it prints "0".
    if (d == 0) return "0";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    std::string sign = d < 0 ? "-" : "";
    double a = std::fabs(d);
    // Shortest round-trip digits and exponent, then laid out by the language's rules.
    char buf[64];
    // Scientific format without a precision gives the shortest digits that read back to the same
    // double, e.g. 1234.5 → "1.2345e+03".
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    // atoi reads the exponent with its sign and leading zeros, e.g. "+03" → 3.
    int exp10 = std::atoi(sci.c_str() + epos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // k is the number of significant digits and n is where the point falls in them; 1234.5 gives
    // digits "12345", k 5 and n 4.
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1;  // position of the decimal point
    std::string out;
    // Traces: 1e20 (k 1, n 21) gives "1" and 20 zeros; 1234.5 gives "1234.5"; 1e-6 (n -5) gives
    // "0.000001"; 1e21 (n 22) and 1e-7 (n -6) fall to the exponent form.
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(-n, '0') + digits;
    } else {
        std::string e = (n - 1 >= 0 ? "+" : "-") + std::to_string(std::abs(n - 1));
        // A single digit drops the point: "1e+21", while 12e21 gives "1.2e+22".
        out = k == 1 ? digits + "e" + e : digits.substr(0, 1) + "." + digits.substr(1) + "e" + e;
    }
    return sign + out;
}

// Radix 10 and radixes outside 2..36 use the decimal form; -0 fails d < 0, so it prints "0" like
// 0.
std::string numberToString(double d, int radix) {
    if (radix == 10 || radix < 2 || radix > 36) return numberToString(d);
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    static const char* kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    bool negative = d < 0;
    double a = std::fabs(d);
    double ip = std::floor(a);
    double fp = a - ip;
    std::string intPart;
    if (ip == 0) intPart = "0";
    while (ip >= 1) {
        double q = std::floor(ip / radix);
        // The remainder ip - q*radix is the lowest digit, which is prepended; for 255 in radix 16:
        // q 15, digit 15 'f', then q 0, digit 15, giving "ff".
        int digit = static_cast<int>(ip - q * radix);
        intPart.insert(intPart.begin(), kDigits[digit]);
        ip = q;
    }
    std::string frac;
    // The fraction gets at most 52 digits and stops early once it becomes exactly 0: 0.5 in radix
    // 2 gives one digit, "0.1".
    for (int i = 0; fp > 0 && i < 52; ++i) {
        fp *= radix;
        int digit = static_cast<int>(fp);
        frac += kDigits[digit];
        fp -= digit;
    }
    std::string out = intPart;
    if (!frac.empty()) out += "." + frac;
    return negative ? "-" + out : out;
}

// undefined → NaN, null → 0, true → 1, text through stringToNumber, objects through their own
// toNumber.
double Value::toNumber() const {
    switch (v_.index()) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return 0.0;
        case 2:
            return asBool() ? 1.0 : 0.0;
        case 3:
            return asNumber();
        case 4:
            return stringToNumber(asString());
        default:
            return objectToNumber(*asObject());
    }
}

// Text converts first, so "4294967297".toUint32() is 1 and "-1".toInt32() is -1.
std::int32_t Value::toInt32() const {
    return platform::toInt32(toNumber());
}
std::uint32_t Value::toUint32() const {
    return platform::toUint32(toNumber());
}

// NaN and both zeros are false, and only the empty text is false, so "0" and "false" are true;
// every object is true.
bool Value::toBoolean() const {
    switch (v_.index()) {
        case 0:
        case 1:
            return false;
        case 2:
            return asBool();
        case 3:
            return asNumber() != 0 && !std::isnan(asNumber());
        case 4:
            return !asString().empty();
        default:
            return true;
    }
}

std::string Value::toString() const {
    switch (v_.index()) {
        case 0:
            return "undefined";
        case 1:
            return "null";
        case 2:
            return asBool() ? "true" : "false";
        case 3:
            return numberToString(asNumber());
        case 4:
            return asString();
        default:
            return objectToString(*asObject());
    }
}

// Different kinds are never equal, so 1 and "1" differ; numbers compare with ==, so NaN differs
// from itself and 0 equals -0, while objects compare by pointer.
bool Value::strictEquals(const Value& other) const {
    if (v_.index() != other.v_.index()) return false;
    switch (v_.index()) {
        case 0:
        case 1:
            return true;
        case 2:
            return asBool() == other.asBool();
        case 3:
            return asNumber() == other.asNumber();
        case 4:
            return asString() == other.asString();
        default:
            return asObject() == other.asObject();
    }
}

// undefined == null holds, but nullish against anything else fails, 0 and "" included; an object
// against text compares toString results, against any other primitive it compares numbers; the
// remaining mixed primitives compare numbers, so "1" == true and "" == 0 both hold.
bool Value::looseEquals(const Value& other) const {
    if (v_.index() == other.v_.index()) return strictEquals(other);
    if (isNullish() && other.isNullish()) return true;
    if (isNullish() || other.isNullish()) return false;
    if (isObject() || other.isObject()) {
        // Object against primitive: compare the object's primitive value.
        const Value& obj = isObject() ? *this : other;
        const Value& prim = isObject() ? other : *this;
        if (prim.isString()) return obj.toString() == prim.asString();
        return obj.toNumber() == prim.toNumber();
    }
    return toNumber() == other.toNumber();
}

// Differs from strictEquals only in that two NaNs count as equal; 0 and -0 are still equal.
bool Value::operator==(const Value& other) const {
    if (isNumber() && other.isNumber() && std::isnan(asNumber()) && std::isnan(other.asNumber())) return true;
    return strictEquals(other);
}

// Indexed by the variant position, so arrays and functions are "object" and null is "null".
const char* Value::typeName() const {
    static const char* names[] = {"undefined", "null", "boolean", "number", "string", "object"};
    return names[v_.index()];
}

}  // namespace platform
