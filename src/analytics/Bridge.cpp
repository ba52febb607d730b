/*
 * Drives the page's analytics script through a JavascriptProxy. The constructor checks that the
 * page script exists and that the _AppTracker container object is present. It then makes sure
 * _AppTracker holds a tracker under the account: it creates one when the account passes
 * Utils::validateAccount, and otherwise links an existing page object. Each tracker method goes
 * through forward, which logs the call and hands it to call, which addresses the method on
 * window._AppTracker[account]. A failed setup is reported as a warning and thrown as BridgeError,
 * so no half-built Bridge is returned.
 */
#include "analytics/Bridge.h"

#include "analytics/EventTracker.h"
#include "analytics/Utils.h"

namespace analytics {

namespace {
// Turns a null or undefined page answer into an empty string instead of its text form.
std::string text(const platform::Value& v) {
    return v.isNullish() ? "" : v.toString();
}
}  // namespace

// Returns true only when the page defines _pageTracker with a _getTracker member.
const char* const Bridge::_checkPageScript_js =
    "function(){if(typeof _pageTracker!='undefined'&&_pageTracker._getTracker){return true;}return false;}";
// True when _AppTracker already holds an object under acct that has a _getAccount member.
const char* const Bridge::_checkValidTrackingObject_js =
    "function(acct){if(_AppTracker[acct]&&_AppTracker[acct]._getAccount){return true;}return false;}";
// Asks the page script for a tracker for acct and stores it in _AppTracker[acct], overwriting any
// earlier entry.
const char* const Bridge::_createTrackingObject_js =
    "function(acct){_AppTracker[acct]=_pageTracker._getTracker(acct);}";
// Creates an empty _AppTracker only when referencing it throws, so an existing container and its
// trackers are kept.
const char* const Bridge::_injectTrackingObject_js = "function(){try{_AppTracker}catch(e){_AppTracker={};}}";
// Copies a page object into window[container] under the whole target string. A dotted target is
// walked from window: "a.b.c" reads window.a.b.c and stores it as _AppTracker["a.b.c"], the same
// key call later uses. A target whose first dot is at position 0 is not split.
const char* const Bridge::_linkTrackingObject_js =
    "function(container,target){var path=[];var name=target;if(target.indexOf('.')>0){path=target.split('.');"
    "name=path.pop();}var o=window;for(var i=0;i<path.length;i++){o=o[path[i]];}"
    "window[container][target]=o[name];}";

Bridge::Bridge(const std::string& account, DebugConfigurationRef debug,
               std::shared_ptr<JavascriptProxy> proxy)
    : debug_(std::move(debug)), proxy_(std::move(proxy)), account_(account) {
    std::string message;
    // Without the page script no tracker can be created or linked, so construction stops here.
    if (!checkPageScript()) {
        message =
            "pagetracker.js not found, be sure to check if\n"
            "<script src=\"/pagetracker.js\"></script>\n"
            "is included in the HTML.";
    } else {
        // hasAppTracker_ starts false and is set only by the injection, so every construction runs
        // it; the injected script leaves an existing container untouched.
        if (!hasAppTracker_) {
            if (debug_->javascript && debug_->verbose())
                debug_->info(
                    "The analytics tracking code was not found on the container page\n"
                    "we create it",
                    &VisualDebugMode::advanced);
            injectTrackingObject();
        }
        // A value accepted as an account gets a fresh tracker; anything else is taken as the name
        // or dotted path of a page object that must already have _getAccount.
        if (Utils::validateAccount(account)) {
            createTrackingObject(account);
            return;
        }
        if (checkTrackingObject(account)) {
            linkTrackingObject(account);
            return;
        }
        // Reached only when the page script is present but the account is neither valid nor an
        // existing tracker object.
        message = "JS Object \"" + account + "\" doesn't exist in DOM\nBridge object not created.";
    }
    // The failure is written to the debug output before throwing, so it stays visible even when a
    // caller catches BridgeError.
    debug_->warning(message);
    throw BridgeError(message);
}

platform::Value Bridge::call(const std::string& name, const Args& args) {
    Args all;
    all.reserve(args.size() + 1);
    // With account "pageTracker" and name "_getVersion" the method path is
    // window._AppTracker["pageTracker"]._getVersion.
    all.emplace_back("window." + jsContainer_ + "[\"" + account_ + "\"]." + name);
    all.insert(all.end(), args.begin(), args.end());
    // The first element holds the method path; the remaining elements are the caller's arguments
    // in their original order.
    const std::string function = all.front().toString();
    return proxy_->call(function, Args(all.begin() + 1, all.end()));
}

platform::Value Bridge::forward(const std::string& operation, const std::string& pageMethod,
                                const Args& args) {
    // The log line mirrors the call, e.g. addOrganic with "e" and "k" gives "addOrganic( e, k )",
    // and a call without arguments gives "trackTrans()".
    std::string message = operation;
    if (args.empty()) {
        message += "()";
    } else {
        message += "( ";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) message += ", ";
            message += args[i].toString();
        }
        message += " )";
    }
    debug_->info(message);
    // The page method's return value is passed back unchanged; setters discard it.
    return call(pageMethod, args);
}

bool Bridge::checkPageScript() {
    return proxy_->call(_checkPageScript_js).toBoolean();
}

bool Bridge::checkValidTrackingObject(const std::string& account) {
    return proxy_->call(_checkValidTrackingObject_js, {account}).toBoolean();
}

bool Bridge::checkTrackingObject(const std::string& account) {
    // Both lookups must succeed, so a page object without _getAccount is not accepted as a
    // tracker.
    const bool exists = proxy_->hasProperty(account);
    const bool hasAccount = proxy_->hasProperty(account + "._getAccount");
    return exists && hasAccount;
}

void Bridge::createTrackingObject(const std::string& account) {
    proxy_->call(_createTrackingObject_js, {account});
}

void Bridge::injectTrackingObject() {
    proxy_->executeBlock(_injectTrackingObject_js);
    hasAppTracker_ = true;
}

void Bridge::linkTrackingObject(const std::string& path) {
    proxy_->call(_linkTrackingObject_js, {jsContainer_, path});
}

bool Bridge::hasPageScript() {
    return checkPageScript();
}

bool Bridge::hasTrackingAccount(const std::string& account) {
    // Uses the same split as the constructor: valid accounts are looked up inside _AppTracker,
    // other names as page objects.
    return Utils::validateAccount(account) ? checkValidTrackingObject(account) : checkTrackingObject(account);
}

std::string Bridge::getAccount() {
    // An account the page reports as null or undefined comes back as an empty string.
    return text(forward("getAccount", "_getAccount"));
}
std::string Bridge::getVersion() {
    return text(forward("getVersion", "_getVersion"));
}
void Bridge::resetSession() {
    debug_->warning("resetSession() not implemented");
}
void Bridge::setSampleRate(double v) {
    forward("setSampleRate", "_setSampleRate", {v});
}
void Bridge::setSessionTimeout(int v) {
    forward("setSessionTimeout", "_setSessionTimeout", {v});
}
void Bridge::setVar(const std::string& v) {
    forward("setVar", "_setVar", {v});
}
void Bridge::trackPageview(const std::string& v) {
    forward("trackPageview", "_trackPageview", {v});
}
void Bridge::setAllowAnchor(bool v) {
    forward("setAllowAnchor", "_setAllowAnchor", {v});
}
void Bridge::setCampContentKey(const std::string& v) {
    forward("setCampContentKey", "_setCampContentKey", {v});
}
void Bridge::setCampMediumKey(const std::string& v) {
    forward("setCampMediumKey", "_setCampMediumKey", {v});
}
void Bridge::setCampNameKey(const std::string& v) {
    forward("setCampNameKey", "_setCampNameKey", {v});
}
void Bridge::setCampNOKey(const std::string& v) {
    forward("setCampNOKey", "_setCampNOKey", {v});
}
void Bridge::setCampSourceKey(const std::string& v) {
    forward("setCampSourceKey", "_setCampSourceKey", {v});
}
void Bridge::setCampTermKey(const std::string& v) {
    forward("setCampTermKey", "_setCampTermKey", {v});
}
void Bridge::setCampaignTrack(bool v) {
    forward("setCampaignTrack", "_setCampaignTrack", {v});
}
void Bridge::setCookieTimeout(int v) {
    forward("setCookieTimeout", "_setCookieTimeout", {v});
}
void Bridge::cookiePathCopy(const std::string& v) {
    forward("cookiePathCopy", "_cookiePathCopy", {v});
}
void Bridge::link(const std::string& targetUrl, bool useHash) {
    forward("link", "_link", {targetUrl, useHash});
}
void Bridge::linkByPost(const platform::Value& formObject, bool useHash) {
    debug_->warning("linkByPost( " + formObject.toString() + ", " + platform::Value(useHash).toString() +
                    " ) not implemented");
}
void Bridge::setAllowHash(bool v) {
    forward("setAllowHash", "_setAllowHash", {v});
}
void Bridge::setAllowLinker(bool v) {
    forward("setAllowLinker", "_setAllowLinker", {v});
}
void Bridge::setCookiePath(const std::string& v) {
    forward("setCookiePath", "_setCookiePath", {v});
}
void Bridge::setDomainName(const std::string& v) {
    forward("setDomainName", "_setDomainName", {v});
}
void Bridge::addItem(const std::string& item, const std::string& sku, const std::string& name,
                     const std::string& category, double price, int quantity) {
    // Arguments are positional and follow the page method's order, from item through quantity.
    forward("addItem", "_addItem", {item, sku, name, category, price, quantity});
}
platform::Value Bridge::addTrans(const std::string& orderId, const std::string& affiliation, double total,
                                 double tax, double shipping, const std::string& city,
                                 const std::string& state, const std::string& country) {
    // Unlike the other setters, the page's answer is returned to the caller as it is.
    return forward("addTrans", "_addTrans",
                   {orderId, affiliation, total, tax, shipping, city, state, country});
}
void Bridge::trackTrans() {
    forward("trackTrans", "_trackTrans");
}
std::shared_ptr<EventTracker> Bridge::createEventTracker(const std::string& objName) {
    debug_->info("createEventTracker( " + objName + " )");
    // The tracker holds only a weak reference, so it does not keep the bridge alive; the reference
    // is empty unless the bridge is owned by a shared_ptr.
    return std::make_shared<EventTracker>(objName, weak_from_this());
}
bool Bridge::trackEvent(const OptionalText& category, const OptionalText& action, const OptionalText& label,
                        double value) {
    // A missing category or action is sent as null, so the label still lands in the third
    // position.
    auto textOf = [](const OptionalText& t) { return t ? platform::Value(*t) : platform::Value(nullptr); };
    Args args;
    args.reserve(4);
    args.push_back(textOf(category));
    args.push_back(textOf(action));
    // The label and value are positional, and the value may follow only a label. For example,
    // trackEvent("c", "a", nullopt, 5) sends just "c" and "a" and drops the 5. An empty label
    // counts as absent.
    if (label && !label->empty()) {
        args.push_back(*label);
        if (!std::isnan(value)) args.emplace_back(value);
    }
    // The page's answer is reduced to a boolean for the caller.
    return forward("trackEvent", "_trackEvent", args).toBoolean();
}
void Bridge::addIgnoredOrganic(const std::string& v) {
    forward("addIgnoredOrganic", "_addIgnoredOrganic", {v});
}
void Bridge::addIgnoredRef(const std::string& v) {
    forward("addIgnoredRef", "_addIgnoredRef", {v});
}
void Bridge::addOrganic(const std::string& engine, const std::string& keyword) {
    forward("addOrganic", "_addOrganic", {engine, keyword});
}
void Bridge::clearIgnoredOrganic() {
    forward("clearIgnoredOrganic", "_clearIgnoreOrganic");
}
void Bridge::clearIgnoredRef() {
    forward("clearIgnoredRef", "_clearIgnoreRef");
}
void Bridge::clearOrganic() {
    forward("clearOrganic", "_clearOrganic");
}
bool Bridge::getClientInfo() {
    // Each getter here converts the page's answer with toBoolean.
    return forward("getClientInfo", "_getClientInfo").toBoolean();
}
bool Bridge::getDetectPlayer() {
    return forward("getDetectPlayer", "_getDetectPlayer").toBoolean();
}
bool Bridge::getDetectTitle() {
    return forward("getDetectTitle", "_getDetectTitle").toBoolean();
}
void Bridge::setClientInfo(bool v) {
    forward("setClientInfo", "_setClientInfo", {v});
}
void Bridge::setDetectPlayer(bool v) {
    forward("setDetectPlayer", "_setDetectPlayer", {v});
}
void Bridge::setDetectTitle(bool v) {
    forward("setDetectTitle", "_setDetectTitle", {v});
}
std::string Bridge::getLocalGifPath() {
    return text(forward("getLocalGifPath", "_getLocalGifPath"));
}
const ServerOperationMode* Bridge::getServiceMode() {
    const platform::Value mode = forward("getServiceMode", "_getServiceMode");
    // A page can hand back no mode object of this library: anything but null is of the wrong type.
    // Only a caller that asks the bridge for its mode sees the error; the game never does.
    if (!mode.isNullish())
        throw PageTypeError("getServiceMode(): the page returned " + mode.toString() + ", not a server mode");
    return nullptr;
}
void Bridge::setLocalGifPath(const std::string& v) {
    forward("setLocalGifPath", "_setLocalGifPath", {v});
}
void Bridge::setLocalRemoteServerMode() {
    forward("setLocalRemoteServerMode", "_setLocalRemoteServerMode");
}
void Bridge::setLocalServerMode() {
    forward("setLocalServerMode", "_setLocalServerMode");
}
void Bridge::setRemoteServerMode() {
    forward("setRemoteServerMode", "_setRemoteServerMode");
}

}  // namespace analytics
