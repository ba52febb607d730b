#include "platform/net/NetPoller.h"

#include <curl/curl.h>

#include <vector>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ImageLoader.h"
#include "platform/net/WebAddress.h"

namespace platform {

namespace {
// An analytics image is a few bytes; anything far larger is not what was asked for.
constexpr std::size_t kMaxBodyBytes = 4u << 20;
}  // namespace

struct NetPoller::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<ImageLoader> loader;
    std::string url;
    std::size_t bytes = 0;
    char error[CURL_ERROR_SIZE] = {};

    static std::size_t receive(char*, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        t->bytes += size * count;
        return t->bytes > kMaxBodyBytes ? 0 : size * count;  // 0 aborts the transfer
    }
};

NetPoller& NetPoller::global() {
    return Session::current().part<NetPoller>();
}

NetPoller::NetPoller() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

NetPoller::~NetPoller() {
    cancelAll();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

bool NetPoller::start(const std::shared_ptr<ImageLoader>& loader, const std::string& url) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
        if (t->easy) curl_easy_cleanup(t->easy);
        trace("ImageLoader: could not start a transfer for " + printableAddress(url));
        return false;
    }
    t->loader = loader;
    t->url = url;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "QuorvTolv");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        trace("ImageLoader: could not start a transfer for " + printableAddress(url));
        return false;
    }
    transfers_.emplace(e, std::move(t));
    return true;
}

void NetPoller::cancel(const ImageLoader* loader) {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if (it->second->loader.get() == loader) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
            curl_easy_cleanup(it->second->easy);
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
}

void NetPoller::cancelAll() {
    std::vector<std::shared_ptr<ImageLoader>> loaders;
    for (auto& [easy, t] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_easy_cleanup(t->easy);
        loaders.push_back(t->loader);
    }
    transfers_.clear();
    for (auto& l : loaders) l->loading_ = false;
}

void NetPoller::pollOnce() {
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);

    struct Finished {
        std::shared_ptr<ImageLoader> loader;
        bool ok;
        std::string text;
    };
    std::vector<Finished> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = transfers_.find(msg->easy_handle);
        if (it == transfers_.end()) continue;
        auto t = std::move(it->second);
        transfers_.erase(it);
        CURLcode code = msg->data.result;
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        std::string text;
        if (code != CURLE_OK)
            text = "Error #2035: URL Not Found. URL: " + printableAddress(t->url) + " (" +
                   (t->error[0] ? std::string(t->error) : std::string(curl_easy_strerror(code))) + ")";
        t->loader->loading_ = false;
        t->loader->bytesLoaded_ = t->bytes;
        finished.push_back({t->loader, code == CURLE_OK, std::move(text)});
    }
    // Events go out after the bookkeeping, so a handler may start new loads freely.
    for (auto& f : finished) {
        if (f.ok)
            f.loader->dispatchEvent(std::make_shared<Event>(Event::COMPLETE));
        else
            f.loader->dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, f.text));
    }
}

}  // namespace platform
