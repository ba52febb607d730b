/*
 * Calls into the hosting page through a page-call function that the embedding installs for the
 * current session. Each call first checks that the page interface exists and that the platform
 * allows page scripts. The call is logged when debugging is verbose, and any failure, including an
 * unavailable interface, becomes a null value. The property helpers build on call by naming either
 * a path plus a method or a small page function.
 */
#include "analytics/JavascriptProxy.h"

#include <exception>

#include "platform/core/Session.h"
#include "platform/system/Capabilities.h"

namespace analytics {

namespace {
// The page interface of the embedding, for the session.
struct PageInterface {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    JavascriptProxy::PageCall call;
};

// Returns a reference into the session part; setPageInterface assigns to it, and an empty function
// means no page interface.
JavascriptProxy::PageCall& pageInterface() {
    return platform::Session::current().part<PageInterface>().call;
}
}  // namespace

const char* const JavascriptProxy::hasProperty_js =
    "function(path){var p=path.indexOf('.')>0?path.split('.'):[path];var o=window;"
    "for(var i=0;i<p.length;i++){if(o==null)return false;o=o[p[i]];}return o?true:false;}";
const char* const JavascriptProxy::setProperty_js =
    "function(path,value){var p=path.indexOf('.')>0?path.split('.'):[path];var prop=p.pop();var o=window;"
    "for(var i=0;i<p.length;i++)o=o[p[i]];o[prop]=value;}";
const char* const JavascriptProxy::setPropertyRef_js =
    "function(path,target){var p=path.indexOf('.')>0?path.split('.'):[path];var prop=p.pop();"
    "var t=target.indexOf('.')>0?target.split('.'):[target];var name=t.pop();"
    "alert('paths:'+p.length+', prop:'+prop);alert('targets:'+t.length+', name:'+name);"
    "var o=window;for(var i=0;i<p.length;i++)o=o[p[i]];var s=window;for(var j=0;j<t.length;j++)s=s[t[j]];"
    "o[prop]=s[name];}";

JavascriptProxy::JavascriptProxy(DebugConfigurationRef debug) : debug_(std::move(debug)) {}

void JavascriptProxy::setPageInterface(PageCall call) {
    pageInterface() = std::move(call);
}

// Requires both the platform capability and an installed interface, and refuses an "External"
// player type. The warning is issued at most once per proxy and only when page-interface debugging
// is on.
bool JavascriptProxy::isAvailable() {
    const auto& caps = platform::Capabilities::current();
    bool available = caps.pageScriptAvailable && pageInterface() != nullptr;
    if (available && caps.playerType == "External") available = false;
    if (available) return true;
    if (debug_ && debug_->javascript && notAvailableWarning_) {
        debug_->warning("The page interface is not available.");
        notAvailableWarning_ = false;
    }
    return false;
}

// A security refusal and other standard exceptions are reported separately, and both yield a null
// value. Exceptions not derived from std::exception are not caught here.
platform::Value JavascriptProxy::invoke(const std::string& functionName,
                                        const std::vector<platform::Value>& args) {
    try {
        return pageInterface()(functionName, args);
    } catch (const PageSecurityError&) {
        if (debug_ && debug_->javascript)
            debug_->warning(
                "The page interface is not allowed.\nEnsure that script access is set to \"always\" in the "
                "embed HTML.");
    } catch (const std::exception& e) {
        if (debug_ && debug_->javascript)
            debug_->warning(std::string("The page interface failed to make the call\nreason: ") + e.what());
    }
    return platform::Value(nullptr);
}

platform::Value JavascriptProxy::call(const std::string& functionName,
                                      const std::vector<platform::Value>& args) {
    if (!isAvailable()) return platform::Value(nullptr);
    if (debug_ && debug_->javascript && debug_->verbose()) {
        std::string joined;
        // The arguments are listed comma-separated for the verbose log only.
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) joined += ',';
            joined += args[i].toString();
        }
        debug_->info("App->JS: " + functionName + "( " + joined + " )");
    }
    return invoke(functionName, args);
}

void JavascriptProxy::executeBlock(const std::string& data) {
    // Skips call's logging and passes the text itself as the function, with no arguments.
    if (isAvailable()) invoke(data, {});
}

platform::Value JavascriptProxy::getProperty(const std::string& name) {
    // The property path with ".valueOf" appended is the function that is called, so the page
    // returns the property's own value.
    return call(name + ".valueOf");
}

bool JavascriptProxy::hasProperty(const std::string& path) {
    // The page function walks the dotted path from window and answers false when a step is null or
    // the final value is falsy.
    return call(hasProperty_js, {path}).toBoolean();
}

void JavascriptProxy::setProperty(const std::string& path, const platform::Value& value) {
    call(setProperty_js, {path, value});
}

std::optional<std::string> JavascriptProxy::getPropertyString(const std::string& name) {
    const platform::Value v = call(name + ".toString");
    // nullopt covers an unavailable interface, a failed call and a nullish property alike.
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

void JavascriptProxy::setPropertyByReference(const std::string& path, const std::string& target) {
    call(setPropertyRef_js, {path, target});
}

}  // namespace analytics
