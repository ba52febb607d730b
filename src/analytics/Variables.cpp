/*
 * Keeps a hit's name=value pairs in insertion order, with one entry per name. decode and join add
 * pairs through set. toString encodes the values if asked and sorts the items by byte. It then
 * moves the items matching pre to the front and those matching post to the end, and joins them
 * with "&".
 */
#include "analytics/Variables.h"

#include <algorithm>

#include "platform/text/UriCodec.h"

namespace analytics {

namespace {

// Entries compare by UTF-16 code units; UTF-8 byte order agrees except between supplementary
// characters and U+E000..U+FFFF, which never occur in hit variables.
bool lessByText(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Bytes compare as unsigned, so characters outside ASCII sort after all ASCII ones.
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool startsWith(const std::string& text, const std::string& prefix) {
    // rfind anchored at 0 only tests whether the text starts with the prefix.
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

Variables::Variables(std::string_view source, std::vector<std::string> preNames,
                     std::vector<std::string> postNames) {
    // The source is decoded before pre and post are set; they affect only rendering.
    if (!source.empty()) decode(source);
    pre = std::move(preNames);
    post = std::move(postNames);
}

void Variables::set(const std::string& name, std::string value) {
    // A linear search: a repeated name keeps its first position and takes the newest value.
    for (auto& [n, v] : values_) {
        if (n == name) {
            v = std::move(value);
            return;
        }
    }
    values_.emplace_back(name, std::move(value));
}

std::optional<std::string> Variables::get(std::string_view name) const {
    for (const auto& [n, v] : values_)
        if (n == name) return v;
    return std::nullopt;
}

bool Variables::has(std::string_view name) const {
    return get(name).has_value();
}

void Variables::remove(std::string_view name) {
    // Removes every entry with the name; an absent name changes nothing.
    std::erase_if(values_, [&](const auto& e) { return e.first == name; });
}

void Variables::decode(std::string_view source) {
    if (source.empty()) return;
    std::size_t start = 0;
    // The <= bound also handles an empty item after a trailing "&"; once the last item ends at the
    // string's end, start passes the end and the loop stops.
    while (start <= source.size()) {
        std::size_t end = source.find('&', start);
        if (end == std::string_view::npos) end = source.size();
        const std::string_view item = source.substr(start, end - start);
        const std::size_t eq = item.find('=');
        // Items without "=" are dropped, and a value stops at its second "=": "a=b=c" stores "b"
        // under "a".
        if (eq != std::string_view::npos) {
            std::string_view value = item.substr(eq + 1);
            const std::size_t second = value.find('=');
            if (second != std::string_view::npos) value = value.substr(0, second);
            set(std::string(item.substr(0, eq)), platform::decodeURI(value));
        }
        start = end + 1;
    }
}

void Variables::join(const Variables& other) {
    for (const auto& [n, v] : other.values_) set(n, v);
}

std::string Variables::toString() const {
    std::vector<std::string> items;
    items.reserve(values_.size());
    for (const auto& [n, v] : values_) items.push_back(n + "=" + (URIencode ? platform::encodeURI(v) : v));
    // Sorting comes before the pre and post moves, so those moves override the sorted order.
    if (sort) std::sort(items.begin(), items.end(), lessByText);

    if (!pre.empty()) {
        // Walking `pre` backwards and moving each match to the front leaves the matches in `pre`
        // order.
        for (auto it = pre.rbegin(); it != pre.rend(); ++it) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Matching is by prefix of the whole "name=value" text, so a pre entry also
                // catches any longer name that starts with it.
                if (startsWith(items[i], *it)) {
                    std::string moved = std::move(items[i]);
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                    items.insert(items.begin(), std::move(moved));
                }
            }
        }
    }
    // Each match is appended, so names later in post end up after earlier ones.
    for (const auto& name : post) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (startsWith(items[i], name)) {
                std::string moved = std::move(items[i]);
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                items.push_back(std::move(moved));
            }
        }
    }
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += '&';
        out += items[i];
    }
    return out;
}

}  // namespace analytics
