#include "platform/storage/ValueJsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/value/Array.h"
#include "platform/value/Function.h"

namespace platform {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t n;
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
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

class Writer {
public:
    std::string out;
    bool hadCycle = false;

    void value(const Value& v) {
        if (v.isUndefined()) {
            out += "{\"$undefined\":true}";
        } else if (v.isNull()) {
            out += "null";
        } else if (v.isBool()) {
            out += v.asBool() ? "true" : "false";
        } else if (v.isNumber()) {
            number(v.asNumber());
        } else if (v.isString()) {
            string(v.asString());
        } else {
            object(*v.asObject());
        }
    }

    void object(const Object& o) {
        for (const Object* open : stack_) {
            if (open == &o) {
                hadCycle = true;
                out += "null";
                return;
            }
        }
        stack_.push_back(&o);
        if (auto* a = dynamic_cast<const Array*>(&o)) {
            out += '[';
            bool first = true;
            for (const Value& item : a->items()) {
                if (!first) out += ',';
                first = false;
                if (item.asFunction())
                    out += "{\"$undefined\":true}";
                else
                    value(item);
            }
            out += ']';
        } else {
            out += '{';
            bool first = true;
            for (const auto& slot : o.dynamicSlots()) {
                if (slot->value.asFunction()) continue;
                if (!first) out += ',';
                first = false;
                if (!slot->name.empty() && slot->name[0] == '$')
                    string("$" + slot->name);
                else
                    string(slot->name);
                out += ':';
                value(slot->value);
            }
            out += '}';
        }
        stack_.pop_back();
    }

    void number(double d) {
        if (std::isnan(d)) {
            out += "{\"$num\":\"NaN\"}";
        } else if (std::isinf(d)) {
            out += d > 0 ? "{\"$num\":\"Infinity\"}" : "{\"$num\":\"-Infinity\"}";
        } else if (d == 0 && std::signbit(d)) {
            out += "-0.0";
        } else {
            char buf[32];
            // Whole numbers (nearly all of a save) print faster as integers; they read back the same.
            constexpr double kExact = 9007199254740992.0;  // 2^53
            std::to_chars_result r;
            if (d > -kExact && d < kExact && d == static_cast<double>(static_cast<std::int64_t>(d)))
                r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(d));
            else
                r = std::to_chars(buf, buf + sizeof buf, d);
            out.append(buf, r.ptr);
        }
    }

    void string(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += '"';
        std::size_t i = 0;
        while (i < s.size()) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                std::size_t n = utf8SequenceLength(s, i);
                if (n == 0) {
                    out += "\xEF\xBF\xBD";  // U+FFFD
                    ++i;
                } else {
                    out.append(s.data() + i, n);
                    i += n;
                }
                continue;
            }
            if (c == '"') {
                out += "\\\"";
            } else if (c == '\\') {
                out += "\\\\";
            } else if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
            ++i;
        }
        out += '"';
    }

private:
    std::vector<const Object*> stack_;
};

}  // namespace

ValueJsonOutput writeValueJson(const Object& root, std::size_t sizeHint) {
    Writer w;
    w.out.reserve(sizeHint + sizeHint / 8 + 256);
    w.object(root);
    return {std::move(w.out), w.hadCycle};
}

}  // namespace platform
