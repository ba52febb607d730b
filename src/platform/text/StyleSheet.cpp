/*
 * Parses style-sheet text into a map from selector to property map, and turns one selector's
 * properties into a TextStyle. parseCSS records only raw name and value strings, so style reads
 * and converts them on every call, and over then layers such a style on an enclosing one. A
 * selector's rules merge across parseCSS calls, and a property named twice keeps its last value.
 */
#include "platform/text/StyleSheet.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

// Strips whitespace from both ends; an all-space input gives an empty string.
std::string trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads a leading number and ignores what follows, so "12px" gives 12; no digits at the start
// gives no value.
std::optional<double> number(const std::string& v) {
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    if (end == v.c_str()) return std::nullopt;
    return d;
}

// Accepts only "#" plus six hex digits: "#ff8000" gives 0xFF8000, while "#fff" or "red" give no
// value.
std::optional<std::uint32_t> colour(const std::string& v) {
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    char* end = nullptr;
    const unsigned long c = std::strtoul(v.c_str() + 1, &end, 16);
    if (*end != '\0') return std::nullopt;
    return static_cast<std::uint32_t>(c);
}

}  // namespace

// Tests whether each member is set, not its value, so an explicit false bold still replaces a true
// one in base.
TextStyle TextStyle::over(const TextStyle& base) const {
    TextStyle out = base;
    if (color) out.color = color;
    if (family) out.family = family;
    if (size) out.size = size;
    if (bold) out.bold = bold;
    if (italic) out.italic = italic;
    if (underline) out.underline = underline;
    if (marginLeft) out.marginLeft = marginLeft;
    if (marginRight) out.marginRight = marginRight;
    return out;
}

void StyleSheet::parseCSS(std::string_view css) {
    std::size_t pos = 0;
    while (pos < css.size()) {
        const std::size_t open = css.find('{', pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = css.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string selector = trimmed(css.substr(pos, open - pos));
        // A selector seen again reuses its map, and even an empty body creates the rule, so has()
        // becomes true.
        auto& props = rules_[selector];
        std::string_view body = css.substr(open + 1, close - open - 1);
        while (!body.empty()) {
            const std::size_t semi = body.find(';');
            const std::string_view decl = body.substr(0, semi);
            const std::size_t colon = decl.find(':');
            if (colon != std::string_view::npos)
                props[lower(trimmed(decl.substr(0, colon)))] = trimmed(decl.substr(colon + 1));
            if (semi == std::string_view::npos) break;
            body.remove_prefix(semi + 1);
        }
        pos = close + 1;
    }
}

const std::map<std::string, std::string>* StyleSheet::properties(const std::string& selector) const {
    auto it = rules_.find(selector);
    return it == rules_.end() ? nullptr : &it->second;
}

TextStyle StyleSheet::style(const std::string& selector) const {
    TextStyle s;
    const auto* props = properties(selector);
    if (!props) return s;
    for (const auto& [name, value] : *props) {
        // Values are compared lowercased; only font-family keeps its original case.
        const std::string v = lower(value);
        if (name == "color") {
            s.color = colour(v);
        } else if (name == "font-family") {
            s.family = value;
        } else if (name == "font-size") {
            s.size = number(v);
        } else if (name == "font-weight") {
            s.bold = v == "bold";
        } else if (name == "font-style") {
            s.italic = v == "italic";
        } else if (name == "text-decoration") {
            s.underline = v == "underline";
        } else if (name == "margin-left") {
            s.marginLeft = number(v);
        } else if (name == "margin-right") {
            s.marginRight = number(v);
        }
    }
    return s;
}

}  // namespace platform
