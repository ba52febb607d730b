/*
 * Builds and sends the image requests for hits. send checks the per-session hit limit and, for
 * rate-limited hits, the token bucket in the UTMB record, adds the variables every hit carries,
 * and renders one query per server mode. Each query goes through dispatch to the hit sink and then
 * either to a debug alert or to sendRequest, which hands it to the transport. The transport's
 * callbacks report back to onComplete or onIOError. The default transport and sink live in the
 * current session, so a test can install them before any request builder is made.
 */
#include "analytics/GIFRequest.h"

#include <algorithm>
#include <cmath>

#include "analytics/ImageLoaderHitTransport.h"
#include "analytics/TextParts.h"
#include "analytics/Utils.h"
#include "platform/core/Session.h"
#include "platform/text/UriCodec.h"
#include "platform/time/Clock.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {

// What a test or the executable installs for the session; its end lets go of them.
struct HitSeams {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    std::shared_ptr<HitTransport> transport;
    std::shared_ptr<HitSink> sink;
};

// Returns a reference into the current session's part, so assigning to it installs the transport
// for that session only.
std::shared_ptr<HitTransport>& defaultTransport() {
    return platform::Session::current().part<HitSeams>().transport;
}

std::shared_ptr<HitSink>& defaultSink() {
    return platform::Session::current().part<HitSeams>().sink;
}

// The fixed leading order of a query; send sets it as the list's pre names, with utmcc always
// placed last.
const std::vector<std::string>& preNames() {
    static const std::vector<std::string> names = {"utmwv", "utmn",  "utmhn",  "utmt",  "utme",
                                                   "utmcs", "utmsr", "utmsc",  "utmul", "utmje",
                                                   "utmfl", "utmdt", "utmhid", "utmr",  "utmp"};
    return names;
}

// The query of a list: every value percent-encoded as a URI component, except the records text,
// which is encoded once when it is set.
std::string renderQuery(const Variables& variables) {
    // Works on a copy so the caller's list keeps its raw values; URIencode is turned off so the
    // list's own rendering does not encode a second time.
    Variables encoded = variables;
    encoded.URIencode = false;
    for (auto& [name, value] : encoded.entries())
        if (name != "utmcc") value = platform::encodeURIComponent(value);
    return encoded.toString();
}

}  // namespace

void GIFRequest::setDefaultTransport(std::shared_ptr<HitTransport> transport) {
    defaultTransport() = std::move(transport);
}
void GIFRequest::setDefaultHitSink(std::shared_ptr<HitSink> sink) {
    defaultSink() = std::move(sink);
}

// Without an installed default, each builder gets its own image-loader transport; the sink may
// stay null.
GIFRequest::GIFRequest(ConfigurationRef config, DebugConfigurationRef debug, std::shared_ptr<Buffer> buffer,
                       std::shared_ptr<Environment> info)
    : config_(std::move(config)),
      debug_(std::move(debug)),
      buffer_(std::move(buffer)),
      info_(std::move(info)),
      transport_(defaultTransport() ? defaultTransport() : std::make_shared<ImageLoaderHitTransport>()),
      sink_(defaultSink()) {}

// Each present record is rendered with a trailing ";" and the parts are joined with "+", for
// example "A;+Z;" when only utma and utmz exist.
std::string GIFRequest::utmcc() {
    std::vector<std::string> parts;
    if (buffer_->hasUTMA()) parts.push_back(buffer_->utma().toURLString() + ";");
    if (buffer_->hasUTMZ()) parts.push_back(buffer_->utmz().toURLString() + ";");
    if (buffer_->hasUTMV()) parts.push_back(buffer_->utmv().toURLString() + ";");
    return joinText(parts, "+");
}

void GIFRequest::updateToken() {
    const double now = platform::clock().epochMs();
    UTMB& b = buffer_->utmb();
    // Tokens earned since the last refill: with a tokenRate of 0.2 per second and 12000 ms
    // elapsed, the delta is 2.4.
    const double tokenDelta = (now - b.lastTime()) * (config_->tokenRate / 1000);
    if (debug_ && debug_->verbose())
        debug_->info("tokenDelta: " + platform::numberToString(tokenDelta), &VisualDebugMode::geek);
    // lastTime only moves when at least one whole token is earned, so smaller gaps keep adding up.
    // When a refill happens, floor drops the fraction: 3 tokens plus 2.4 becomes 5, capped at
    // bucketCapacity.
    if (tokenDelta >= 1) {
        b.setToken(std::min(std::floor(b.token() + tokenDelta), config_->bucketCapacity));
        b.setLastTime(now);
        if (debug_ && debug_->verbose()) debug_->info(b.toString(), &VisualDebugMode::geek);
    }
}

void GIFRequest::send(const std::string& account, Variables* variables, bool force, bool rateLimit) {
    utmac_ = account;
    Variables empty;
    // A null list is replaced by a local empty one; otherwise the caller's list is changed in
    // place and keeps the added variables.
    Variables& list = variables ? *variables : empty;
    list.URIencode = false;
    list.pre = preNames();
    list.post = {"utmcc"};

    UTMB& b = buffer_->utmb();
    if (debug_ && debug_->verbose())
        debug_->info("tracking: " + platform::numberToString(b.trackCount()) + "/" +
                         std::to_string(config_->trackingLimitPerSession()),
                     &VisualDebugMode::geek);
    // force bypasses the per-session limit.
    if (!(b.trackCount() < config_->trackingLimitPerSession()) && !force) return;
    // A forced rate-limited hit still refills the bucket but spends no token; an unforced one is
    // dropped when less than a whole token is left.
    if (rateLimit) updateToken();
    if (rateLimit && !force) {
        if (!(b.token() >= 1)) return;
        b.setToken(b.token() - 1);
    }
    // Only hits that passed the limit and the bucket are counted.
    b.setTrackCount(b.trackCount() + 1);
    if (debug_ && debug_->verbose()) debug_->info(b.toString(), &VisualDebugMode::geek);

    list.set("utmwv", utmwv());
    list.set("utmn", std::to_string(Utils::generate32bitRandom()));
    const std::string host = utmhn();
    if (!host.empty()) list.set("utmhn", host);
    // A sample rate of 0.5 is sent as utmsp "50".
    if (config_->sampleRate() < 1) list.set("utmsp", platform::numberToString(config_->sampleRate() * 100));
    // Counted once per send, even when both server modes dispatch.
    ++builtHits_;

    const ServerOperationMode* mode = config_->serverMode;
    if (mode == &ServerOperationMode::local || mode == &ServerOperationMode::both) {
        std::string base = info_->locationContentPath();
        const std::size_t slash = base.rfind('/');
        if (slash != std::string::npos && slash > 0) base = base.substr(0, slash);
        const std::string& path = config_->localGIFpath;
        // An absolute local path (starting with "http") is used as is; otherwise it is appended to
        // the content directory.
        const std::string url = startsWithText(path, "http") ? path : base + path;
        dispatch(url + "?" + renderQuery(list));
    }
    // utmac and utmcc are set only here, after the local query has already been rendered, so a
    // local hit never carries them.
    if (mode == &ServerOperationMode::remote || mode == &ServerOperationMode::both) {
        // HTTPS is recognised by the identity of the protocol object, not by its text.
        const std::string& address =
            &info_->protocol() == &Protocols::HTTPS ? config_->secureRemoteGIFpath : config_->remoteGIFpath;
        list.set("utmac", utmac_);
        list.set("utmcc", platform::encodeURIComponent(utmcc()));
        dispatch(address + "?" + renderQuery(list));
    }
}

void GIFRequest::dispatch(const std::string& url) {
    // The sink sees every built address, including those that only go to a debug alert.
    if (sink_) sink_->onHit(url);
    if (debug_ && debug_->active() && debug_->GIFRequests)
        debugSend(url);
    else
        sendRequest(url);
}

void GIFRequest::sendRequest(const std::string& url) {
    // Without an image address (or a loader) the hit is built and counted but goes nowhere.
    if (!transport_ || startsWithText(url, "?")) return;
    // Names are sequential indices matching positions in requests_; onComplete parses them back.
    // The counter only advances for requests that reach the transport.
    const std::string name = std::to_string(count_++);
    lastRequest_ = url;
    requests_.emplace_back(url);
    // The callbacks hold the builder weakly, so a late load cannot keep it alive; this requires
    // the builder to be owned by a shared_ptr.
    std::weak_ptr<GIFRequest> weak = weak_from_this();
    const bool started = transport_->load(
        name, url,
        [weak, name] {
            if (auto self = weak.lock()) self->onComplete(name);
        },
        [weak] {
            if (auto self = weak.lock()) self->onIOError();
        });
    // The request stays recorded in requests_ even when the load could not start.
    if (!started && debug_) debug_->failure("\"Loader.load()\" could not instanciate Gif Request");
}

std::string GIFRequest::cutURL(const std::string& url) const {
    // Dereferences debug_ without a check; both callers return early when there is no debug
    // configuration.
    if (debug_->verbose()) return url;
    const std::size_t q = url.find('?');
    return shortenURL(q == std::string::npos ? url : url.substr(0, q));
}

std::string GIFRequest::shortenURL(const std::string& url) {
    if (url.size() <= 60) return url;
    auto pieces = splitText(url, "/");
    std::string text = url;
    // Leading pieces are dropped one at a time behind a "../" prefix until the text fits in 60
    // characters; a 70-character address first loses "http:" and becomes 67 characters long.
    while (text.size() > 60 && !pieces.empty()) {
        pieces.erase(pieces.begin());
        text = "../" + joinText(pieces, "/");
    }
    return text;
}

void GIFRequest::onComplete(const std::string& loaderName) {
    // The name is the index given in sendRequest; an index outside the recorded requests only
    // skips marking it complete.
    const auto n = static_cast<std::size_t>(std::stoul(loaderName));
    if (n < requests_.size()) requests_[n].complete();
    if (!debug_) return;
    std::string message = "Gif Request #" + loaderName + " sent";
    if (debug_->GIFRequests) {
        const std::string url = n < requests_.size() ? cutURL(requests_[n].url) : "";
        // The address is shown only in modes above basic.
        if (debug_->mode() && debug_->mode()->valueOf() > VisualDebugMode::basic.valueOf())
            message += " to \"" + url + "\"";
        debug_->success(message);
    } else {
        debug_->info(message);
    }
}

void GIFRequest::onIOError() {
    if (!debug_) return;
    // The error callback carries no name, so the message uses the index of the newest request and
    // the address in lastRequest_.
    const std::string n = std::to_string(static_cast<int>(requests_.size()) - 1);
    std::string message = "Gif Request #" + n + " failed";
    if (debug_->GIFRequests) {
        if (debug_->mode() && debug_->mode()->valueOf() > VisualDebugMode::basic.valueOf())
            message += " \"" + cutURL(lastRequest_) + "\" does not exists or is unreachable";
        debug_->failure(message);
    } else {
        debug_->warning(message);
    }
}

void GIFRequest::debugSend(const std::string& url) {
    // Alerts have their own counter, separate from the loader names.
    const std::string n = std::to_string(alertcount_);
    std::string text;
    const VisualDebugMode* mode = debug_->mode();
    // Geek mode shows the full address, advanced mode only the shortened address without its
    // query, and any other mode just the server mode.
    if (mode == &VisualDebugMode::geek)
        text = "Gif Request #" + n + ":\n" + url;
    else if (mode == &VisualDebugMode::advanced)
        text = "Send Gif Request #" + n + ":\n" + shortenURL(url.substr(0, url.find('?'))) + " ?";
    else
        text = "Send " + config_->serverMode->toString() + " Gif Request #" + n + " ?";
    debug_->alertGifRequest(text, url, this);
    ++alertcount_;
}

}  // namespace analytics
