/*
 * Reads facts of the hosting page through the page interface and keeps each one in its own
 * optional field. cacheProperties fills all ten fields with a single page call. Each getter
 * instead reads its own fact lazily through read and reuses a non-empty cached value.
 */
#include "analytics/HTMLDOM.h"

namespace analytics {

const char* const HTMLDOM::cache_properties_js =
    "function(){var o={};o.host=document.location.host;o.language=navigator.language?navigator.language:"
    "navigator.browserLanguage;o.characterSet=document.characterSet?document.characterSet:document.charset;"
    "o.colorDepth=window.screen.colorDepth;o.location=document.location.toString();"
    "o.pathname=document.location.pathname;o.protocol=document.location.protocol;o.search=document.location."
    "search;"
    "o.referrer=document.referrer;o.title=document.title;return o;}";

void HTMLDOM::cacheProperties() {
    // When there is no page interface, or the answer is not an object, the cache is left
    // untouched.
    if (!isAvailable()) return;
    const platform::Value result = call(cache_properties_js);
    const auto object = result.isObject() ? result.asObject() : nullptr;
    if (!object) return;
    // Every member is stored through toString, so a numeric colour depth is cached as text.
    auto copy = [&](Text& field, const char* key) { field = object->get(key).toString(); };
    copy(host_, "host");
    copy(language_, "language");
    copy(characterSet_, "characterSet");
    copy(colorDepth_, "colorDepth");
    copy(location_, "location");
    copy(pathname_, "pathname");
    copy(protocol_, "protocol");
    copy(search_, "search");
    copy(referrer_, "referrer");
    copy(title_, "title");
}

HTMLDOM::Text HTMLDOM::read(Text& cache, const char* expression, const char* fallback, bool asString) {
    // An empty cached value counts as a miss, so the page is asked again on each call.
    if (cache && !cache->empty()) return cache;
    if (!isAvailable()) return std::nullopt;
    platform::Value v =
        asString ? platform::Value(getPropertyString(expression).value_or("")) : getProperty(expression);
    if (v.isNullish() && fallback) v = getProperty(fallback);
    // A nullish answer is cached as an empty string, so the getters return nullopt only when the
    // page interface is unavailable.
    cache = v.isNullish() ? std::string() : v.toString();
    return cache;
}

HTMLDOM::Text HTMLDOM::host() {
    return read(host_, "document.location.host");
}
HTMLDOM::Text HTMLDOM::language() {
    return read(language_, "navigator.language", "navigator.browserLanguage");
}
HTMLDOM::Text HTMLDOM::characterSet() {
    return read(characterSet_, "document.characterSet", "document.charset");
}
HTMLDOM::Text HTMLDOM::colorDepth() {
    return read(colorDepth_, "window.screen.colorDepth");
}
HTMLDOM::Text HTMLDOM::location() {
    return read(location_, "document.location", nullptr, true);
}
HTMLDOM::Text HTMLDOM::pathname() {
    return read(pathname_, "document.location.pathname");
}
HTMLDOM::Text HTMLDOM::protocol() {
    return read(protocol_, "document.location.protocol");
}
HTMLDOM::Text HTMLDOM::search() {
    return read(search_, "document.location.search");
}
HTMLDOM::Text HTMLDOM::referrer() {
    return read(referrer_, "document.referrer");
}
HTMLDOM::Text HTMLDOM::title() {
    return read(title_, "document.title");
}

}  // namespace analytics
