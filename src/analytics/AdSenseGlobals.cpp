/*
 * Reads and writes fields of the page's gaGlobal object through the JavaScript proxy. Each access
 * first checks that the proxy is available, then runs the gaGlobal_js block so that gaGlobal
 * exists before any property is read or set.
 */
#include "analytics/AdSenseGlobals.h"

namespace analytics {

// Referencing gaGlobal throws when it is undefined, and the catch then creates it as an empty
// object.
const char* const AdSenseGlobals::gaGlobal_js = "function(){try{gaGlobal}catch(e){gaGlobal={};}}";

void AdSenseGlobals::verify() {
    // The setup block runs at most once per object, and the flag is set only after executeBlock
    // returns.
    if (gaGlobalVerified_) return;
    executeBlock(gaGlobal_js);
    gaGlobalVerified_ = true;
}

AdSenseGlobals::Text AdSenseGlobals::readText(const char* expression) {
    if (!isAvailable()) return std::nullopt;
    verify();
    const platform::Value v = getProperty(expression);
    // A null or undefined field reads as nullopt, not as the text of null.
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

void AdSenseGlobals::write(const char* expression, const std::string& value) {
    if (!isAvailable()) return;
    verify();
    setProperty(expression, value);
}

bool AdSenseGlobals::gaGlobal() {
    if (!isAvailable()) return false;
    verify();
    return getProperty("gaGlobal").toBoolean();
}

AdSenseGlobals::Text AdSenseGlobals::hid() {
    return readText("gaGlobal.hid");
}
void AdSenseGlobals::setHid(const std::string& v) {
    write("gaGlobal.hid", v);
}
AdSenseGlobals::Text AdSenseGlobals::sid() {
    return readText("gaGlobal.sid");
}
void AdSenseGlobals::setSid(const std::string& v) {
    write("gaGlobal.sid", v);
}
AdSenseGlobals::Text AdSenseGlobals::vid() {
    return readText("gaGlobal.vid");
}
void AdSenseGlobals::setVid(const std::string& v) {
    write("gaGlobal.vid", v);
}
AdSenseGlobals::Text AdSenseGlobals::dh() {
    return readText("gaGlobal.dh");
}

}  // namespace analytics
