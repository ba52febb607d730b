/*
 * Reads and writes the hosting page's shared pageGlobal object and its hid, sid, vid and dh fields
 * through the inherited script proxy. Every access first checks isAvailable(). The first access
 * also runs a script once that creates an empty pageGlobal when the page has none, so a property
 * set never lands on a missing object. With no page, reads give nullopt or false and writes do
 * nothing.
 */
#include "analytics/PageGlobals.h"

namespace analytics {

// Referencing pageGlobal throws when it is undeclared; the catch then creates it as an empty
// object.
const char* const PageGlobals::pageGlobal_js = "function(){try{pageGlobal}catch(e){pageGlobal={};}}";

// This runs at most once per instance. The flag is set only after executeBlock returns, so a
// throwing run is tried again on the next access.
void PageGlobals::verify() {
    if (pageGlobalVerified_) return;
    executeBlock(pageGlobal_js);
    pageGlobalVerified_ = true;
}

PageGlobals::Text PageGlobals::readText(const char* expression) {
    if (!isAvailable()) return std::nullopt;
    verify();
    const platform::Value v = getProperty(expression);
    // Both null and undefined count as absent. Any other value, numbers included, comes back as
    // its text form.
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

void PageGlobals::write(const char* expression, const std::string& value) {
    if (!isAvailable()) return;
    verify();
    setProperty(expression, value);
}

// The object's truthiness is returned. After verify() an available page always has at least an
// empty object.
bool PageGlobals::pageGlobal() {
    if (!isAvailable()) return false;
    verify();
    return getProperty("pageGlobal").toBoolean();
}

PageGlobals::Text PageGlobals::hid() {
    return readText("pageGlobal.hid");
}
void PageGlobals::setHid(const std::string& v) {
    write("pageGlobal.hid", v);
}
PageGlobals::Text PageGlobals::sid() {
    return readText("pageGlobal.sid");
}
void PageGlobals::setSid(const std::string& v) {
    write("pageGlobal.sid", v);
}
PageGlobals::Text PageGlobals::vid() {
    return readText("pageGlobal.vid");
}
void PageGlobals::setVid(const std::string& v) {
    write("pageGlobal.vid", v);
}
// The domain hash has no setter here; it can only be read.
PageGlobals::Text PageGlobals::dh() {
    return readText("pageGlobal.dh");
}

}  // namespace analytics
