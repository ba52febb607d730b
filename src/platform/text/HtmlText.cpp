/*
 * Converts a small subset of HTML into RichText: Pango markup spans, the same text without tags,
 * link ranges and margins. convert first replaces malformed UTF-8 bytes with '?' and then scans
 * the text. Entities decode into the current run. Tags flush the run under the current style and
 * push or pop a stack of open tags, each layering its style over its parent's. Anything else is
 * literal text. Builder writes every run as one complete span, so unbalanced input still gives
 * balanced markup. Links record their plain-text start when opened and their end when closed or at
 * the end of the input.
 */
#include "platform/text/HtmlText.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/text/TextFonts.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// Lowercases byte by byte, so only ASCII letters change.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One opened tag: its name, the style inside it and whether it is a link.
struct Open {
    std::string name;
    TextStyle style;
    bool link = false;
};

// Attribute names are lowercased; their values are kept as written.
struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;
};

// Parses the tag starting at html[pos] == '<'; false when it is not a tag.
bool parseTag(std::string_view html, std::size_t pos, Tag& tag, std::size_t& after) {
    const std::size_t close = html.find('>', pos);
    if (close == std::string_view::npos) return false;
    std::string_view body = html.substr(pos + 1, close - pos - 1);
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    // A trailing '/' is dropped, so <br/> reads like <br>.
    if (!body.empty() && body.back() == '/') body.remove_suffix(1);
    std::size_t i = 0;
    while (i < body.size() && std::isalnum(static_cast<unsigned char>(body[i]))) ++i;
    // A '<' followed by a space, as in "a < b", is not a tag and stays literal text.
    if (i == 0) return false;
    tag.name = lower(body.substr(0, i));
    while (i < body.size()) {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        const std::size_t nameStart = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string name = lower(body.substr(nameStart, i - nameStart));
        if (name.empty()) break;
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                const std::size_t end = body.find(quote, i);
                // An unclosed quote runs to the end of the tag.
                const std::size_t stop = end == std::string_view::npos ? body.size() : end;
                value = std::string(body.substr(i, stop - i));
                i = stop + 1;
            } else {
                const std::size_t start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = std::string(body.substr(start, i - start));
            }
        }
        // An attribute without '=' gets an empty value. A repeated name keeps its last value.
        tag.attributes[name] = value;
    }
    after = close + 1;
    return true;
}

// A character reference: code points that cannot be encoded read as '?'.
void appendReference(std::string& out, std::uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        out += '?';
    else
        appendUtf8(out, static_cast<char32_t>(cp));
}

// Decodes the entity at html[pos] == '&'; false when it is not one.
bool parseEntity(std::string_view html, std::size_t pos, std::string& out, std::size_t& after) {
    const std::size_t semi = html.find(';', pos);
    // The '&' and ';' may be at most 10 bytes apart. In "a & b; c" the name " b" is unknown, so
    // the '&' stays literal.
    if (semi == std::string_view::npos || semi - pos > 10) return false;
    const std::string name(html.substr(pos + 1, semi - pos - 1));
    static const std::map<std::string, std::string> named = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    if (auto it = named.find(name); it != named.end()) {
        out += it->second;
    } else if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const char* digits = name.c_str() + (hex ? 2 : 1);
        char* end = nullptr;
        const unsigned long cp = std::strtoul(digits, &end, hex ? 16 : 10);
        // Every character after "#" or "#x" must be a digit. "&#65;" gives 'A', while "&#x;" and
        // "&#6a;" are refused.
        if (end == digits || *end != '\0') return false;
        appendReference(out, static_cast<std::uint32_t>(cp));
    } else {
        return false;
    }
    after = semi + 1;
    return true;
}

// An optional '#' is skipped. The leading hex digits are read, so "#FF0000" gives 0xFF0000 and a
// text with no hex digits gives 0.
std::uint32_t parseColour(const std::string& v) {
    const char* s = v.c_str() + (!v.empty() && v[0] == '#' ? 1 : 0);
    return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 16));
}

std::string spanOpen(const TextStyle& s) {
    char colour[16];
    // Unset fields fall back to black, size 12 and the sans family. The size is scaled by
    // PANGO_SCALE and rounded to the nearest whole number.
    std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(s.color.value_or(0) & 0xFFFFFF));
    std::string out = "<span font_family=\"";
    out += TextFonts::family(s.family.value_or(TextFonts::kSans));
    out += "\" size=\"" + std::to_string(static_cast<long>(s.size.value_or(12) * PANGO_SCALE + 0.5)) + "\"";
    out += s.bold.value_or(false) ? " weight=\"bold\"" : " weight=\"normal\"";
    if (s.italic.value_or(false)) out += " style=\"italic\"";
    if (s.underline.value_or(false)) out += " underline=\"single\"";
    out += " foreground=\"";
    out += colour;
    out += "\">";
    return out;
}

// Collects text runs with their styles and writes them as spans.
class Builder {
public:
    explicit Builder(RichText& out) : out_(out) {}
    void text(const std::string& t, const TextStyle& style) {
        if (t.empty()) return;
        // The markup gets the escaped text so it stays well-formed; the plain text keeps it
        // unescaped.
        out_.markup += spanOpen(style) + HtmlText::escape(t) + "</span>";
        out_.plain += t;
    }

private:
    RichText& out_;
};

}  // namespace

std::string HtmlText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HtmlText::validUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is
        // 4. A stray continuation byte or 11111xxx gives 0, which is invalid.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok && len > 1) {
            // Overlong forms, surrogates and code points past U+10FFFF are not well-formed.
            std::uint32_t cp = c & (0x7F >> len);
            for (std::size_t k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            static constexpr std::uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
            // C0 80 decodes to 0, below the 2-byte minimum of 0x80, so it is refused.
            ok = cp >= kMinimum[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok && c != 0) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

RichText HtmlText::plain(std::string_view text, const TextStyle& base) {
    RichText out;
    Builder(out).text(validUtf8(text), base);
    return out;
}

RichText HtmlText::convert(std::string_view source, const StyleSheet* sheet, const TextStyle& base) {
    const std::string html = validUtf8(source);
    RichText out;
    Builder builder(out);
    // The bottom entry holds the base style and is never popped, since the close search stops
    // above index 0.
    std::vector<Open> stack{{"", base, false}};
    std::vector<std::size_t> linkStarts;
    std::vector<std::string> linkTargets;
    bool marginsTaken = false;
    std::string run;
    auto flush = [&] {
        builder.text(run, stack.back().style);
        run.clear();
    };
    // Without a sheet, an empty style adds nothing over the parent's.
    auto styleOf = [&](const std::string& selector) { return sheet ? sheet->style(selector) : TextStyle{}; };

    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '&') {
            std::size_t after = 0;
            // A failed entity falls through, and the '&' is kept as text.
            if (parseEntity(html, i, run, after)) {
                i = after;
                continue;
            }
        }
        if (c == '<') {
            Tag tag;
            std::size_t after = 0;
            if (parseTag(html, i, tag, after)) {
                i = after;
                flush();
                // Both <br> and </br> add a newline, and neither is pushed.
                if (tag.name == "br") {
                    run += '\n';
                    continue;
                }
                if (tag.closing) {
                    // The newline is added before the pops, so it is flushed in the paragraph's
                    // own style.
                    if (tag.name == "p") run += '\n';
                    // Close up to the matching tag; a stray closing tag does nothing.
                    for (std::size_t k = stack.size(); k-- > 1;) {
                        if (stack[k].name != tag.name) continue;
                        while (stack.size() > k) {
                            flush();
                            // Each closed link records its range in the plain text, from its start
                            // to the current length, with its target.
                            if (stack.back().link && !linkStarts.empty()) {
                                out.links.push_back(
                                    {linkStarts.back(), out.plain.size(), linkTargets.back()});
                                linkStarts.pop_back();
                                linkTargets.pop_back();
                            }
                            stack.pop_back();
                        }
                        break;
                    }
                    continue;
                }
                Open open{tag.name, stack.back().style, false};
                TextStyle own;
                if (tag.name == "b") {
                    own.bold = true;
                } else if (tag.name == "i") {
                    own.italic = true;
                } else if (tag.name == "u") {
                    own.underline = true;
                } else if (tag.name == "a") {
                    own = styleOf("a");
                    open.link = true;
                    linkStarts.push_back(out.plain.size());
                    // A link without href gets an empty target.
                    linkTargets.push_back(tag.attributes["href"]);
                } else if (tag.name == "font") {
                    if (tag.attributes.count("color")) own.color = parseColour(tag.attributes["color"]);
                    if (tag.attributes.count("size"))
                        own.size = std::strtod(tag.attributes["size"].c_str(), nullptr);
                    if (tag.attributes.count("face")) own.family = tag.attributes["face"];
                } else if (tag.name == "span" || tag.name == "p") {
                    if (tag.attributes.count("class")) {
                        own = styleOf("." + tag.attributes["class"]);
                        // Margins come from the first class-styled span or p only, even when that
                        // style sets none; they are then 0.
                        if (!marginsTaken) {
                            marginsTaken = true;
                            out.marginLeft = own.marginLeft.value_or(0);
                            out.marginRight = own.marginRight.value_or(0);
                        }
                    }
                }
                // The tag's own settings are combined with the enclosing style through over().
                open.style = own.over(stack.back().style);
                stack.push_back(std::move(open));
                continue;
            }
        }
        run += c;
        ++i;
    }
    flush();
    // Links still open at the end run to the end of the text and are recorded innermost first.
    while (!linkStarts.empty()) {
        out.links.push_back({linkStarts.back(), out.plain.size(), linkTargets.back()});
        linkStarts.pop_back();
        linkTargets.pop_back();
    }
    return out;
}

}  // namespace platform
