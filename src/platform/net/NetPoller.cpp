#include "platform/net/NetPoller.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/net/WebAddress.h"

namespace platform {

namespace {

// An analytics image is a few bytes; anything far larger is not what was asked for.
constexpr std::size_t kMaxBodyBytes = 4u << 20;
// The transfer thread sleeps at most this long between looks at its queue (a new request wakes it
// at once).
constexpr int kIdleWaitMs = 1000;
// Transfers run at once, and started per round: each start may begin a lookup thread, so a burst of
// requests queues here instead of stalling the thread (and its end) on starting them all.
constexpr std::size_t kMaxRunning = 16;
constexpr std::size_t kStartsPerRound = 4;

struct Transfer {
    CURL* easy = nullptr;
    std::uint64_t id = 0;
    std::string url;
    std::size_t bytes = 0;
    char error[CURL_ERROR_SIZE] = {};

    static std::size_t receive(char*, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        t->bytes += size * count;
        return t->bytes > kMaxBodyBytes ? 0 : size * count;  // 0 aborts the transfer
    }
};

std::string failureText(const std::string& url, const std::string& reason) {
    return "Error #2035: URL Not Found. URL: " + printableAddress(url) + " (" + reason + ")";
}

}  // namespace

// A request and its result as they pass between the frame's thread and the transfer thread. They
// are named outside the file's anonymous namespace because the worker, a member of NetPoller, holds
// them.
struct PollRequest {
    std::uint64_t id;
    std::string url;
    long timeoutMs;
};

struct PollResult {
    std::uint64_t id;
    bool ok;
    std::string text;  // what went wrong, for a failure
    std::size_t bytes;
};

// What the frame's thread and the transfer thread share; everything but `multi` under `mutex`.
struct NetPoller::Worker {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<PollRequest> requests;
    std::vector<std::uint64_t> cancels;
    bool cancelEverything = false;
    std::vector<PollResult> results;
    std::atomic<bool> stopping{false};  // also read without the mutex, to stop starting transfers
    bool done = false;                  // the thread no longer uses `multi`, which is then cleaned up
    CURLM* multi = nullptr;
    std::thread thread;

    // Wakes the thread from its wait; the caller holds `mutex`.
    void wake() {
        if (!done) curl_multi_wakeup(multi);
    }

    static void run(std::shared_ptr<Worker> self);
};

namespace {

std::unique_ptr<Transfer> startTransfer(CURLM* multi, const PollRequest& r, std::string& problem) {
    auto t = std::make_unique<Transfer>();
    t->id = r.id;
    t->url = r.url;
    t->easy = curl_easy_init();
    if (!t->easy) {
        problem = "could not start a transfer";
        return nullptr;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, r.timeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeoutMs);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A transfer ended during a name lookup leaves the lookup behind instead of waiting for it.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(e, CURLOPT_USERAGENT, "QuorvTolv");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        curl_easy_cleanup(e);
        problem = "could not start a transfer";
        return nullptr;
    }
    return t;
}

void endTransfer(CURLM* multi, Transfer& t) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
}

}  // namespace

void NetPoller::Worker::run(std::shared_ptr<Worker> self) {
    CURLM* multi = self->multi;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::deque<PollRequest> waiting;
    std::vector<PollRequest> requests;
    std::vector<std::uint64_t> cancels;
    std::vector<PollResult> results;
    for (;;) {
        bool everything = false;
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            if (self->stopping) break;
            requests.swap(self->requests);
            cancels.swap(self->cancels);
            everything = std::exchange(self->cancelEverything, false);
        }
        auto cancelled = [&](std::uint64_t id) {
            return everything || std::find(cancels.begin(), cancels.end(), id) != cancels.end();
        };
        if (everything) waiting.clear();
        for (auto it = transfers.begin(); it != transfers.end();) {
            if (cancelled(it->second->id)) {
                endTransfer(multi, *it->second);
                it = transfers.erase(it);
            } else {
                ++it;
            }
        }
        waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                     [&](const PollRequest& r) { return cancelled(r.id); }),
                      waiting.end());
        waiting.insert(waiting.end(), std::make_move_iterator(requests.begin()),
                       std::make_move_iterator(requests.end()));
        requests.clear();
        cancels.clear();
        for (std::size_t started = 0;
             started < kStartsPerRound && transfers.size() < kMaxRunning && !waiting.empty(); ++started) {
            PollRequest r = std::move(waiting.front());
            waiting.pop_front();
            std::string problem;
            if (auto t = startTransfer(multi, r, problem))
                transfers.emplace(t->easy, std::move(t));
            else
                results.push_back({r.id, false, failureText(r.url, problem), 0});
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = transfers.find(msg->easy_handle);
            if (it == transfers.end()) continue;
            const CURLcode code = msg->data.result;
            Transfer& t = *it->second;
            std::string text;
            if (code != CURLE_OK)
                text = failureText(t.url,
                                   t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code)));
            results.push_back({t.id, code == CURLE_OK, std::move(text), t.bytes});
            endTransfer(multi, t);
            transfers.erase(it);
        }
        if (!results.empty()) {
            std::lock_guard<std::mutex> lock(self->mutex);
            for (auto& r : results) self->results.push_back(std::move(r));
            results.clear();
        }
        // With room for waiting requests, the next round starts more of them at once.
        const bool more = !waiting.empty() && transfers.size() < kMaxRunning;
        curl_multi_poll(multi, nullptr, 0, more ? 0 : kIdleWaitMs, nullptr);
    }
    for (auto& [easy, t] : transfers) endTransfer(multi, *t);
    {
        std::lock_guard<std::mutex> lock(self->mutex);
        self->done = true;
    }
    curl_multi_cleanup(multi);
    curl_global_cleanup();
    self->ended.notify_all();
}

NetPoller& NetPoller::current() {
    return Session::current().part<NetPoller>();
}

NetPoller::NetPoller() = default;

NetPoller::~NetPoller() {
    cancelAll();
    if (!worker_) return;
    std::unique_lock<std::mutex> lock(worker_->mutex);
    worker_->stopping = true;
    worker_->wake();
    if (worker_->ended.wait_for(lock, kExitWait, [this] { return worker_->done; })) {
        lock.unlock();
        worker_->thread.join();
    } else {
        // Something in the transfer library still holds the thread: leave it behind. It owns what
        // it uses (the shared state), so nothing it touches is freed under it.
        lock.unlock();
        worker_->thread.detach();
        trace("NetPoller: the transfer thread did not end within " + std::to_string(kExitWait.count()) +
              " ms; pending hits are dropped");
    }
}

bool NetPoller::start(const std::shared_ptr<Client>& loader, const std::string& url) {
    if (!worker_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto worker = std::make_shared<Worker>();
        worker->multi = curl_multi_init();
        if (!worker->multi) {
            curl_global_cleanup();
            trace("ImageLoader: could not start a transfer for " + printableAddress(url));
            return false;
        }
        worker->thread = std::thread(&Worker::run, worker);
        worker_ = std::move(worker);
    }
    const std::uint64_t id = nextId_++;
    loading_.emplace(id, loader);
    std::lock_guard<std::mutex> lock(worker_->mutex);
    worker_->requests.push_back({id, url, timeoutMs_});
    worker_->wake();
    return true;
}

void NetPoller::cancel(const Client* loader) {
    std::vector<std::uint64_t> ids;
    for (auto it = loading_.begin(); it != loading_.end();) {
        if (it->second.get() == loader) {
            ids.push_back(it->first);
            it = loading_.erase(it);
        } else {
            ++it;
        }
    }
    if (ids.empty() || !worker_) return;
    std::lock_guard<std::mutex> lock(worker_->mutex);
    worker_->cancels.insert(worker_->cancels.end(), ids.begin(), ids.end());
    worker_->wake();
}

void NetPoller::cancelAll() {
    auto loading = std::move(loading_);
    loading_.clear();
    for (auto& [id, loader] : loading) loader->stopLoading(0);
    if (!worker_) return;
    std::lock_guard<std::mutex> lock(worker_->mutex);
    worker_->requests.clear();
    worker_->cancels.clear();
    worker_->results.clear();
    worker_->cancelEverything = true;
    worker_->wake();
}

void NetPoller::pollOnce() {
    if (!worker_ || loading_.empty()) return;
    std::vector<PollResult> results;
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        results.swap(worker_->results);
    }
    struct Finished {
        std::shared_ptr<Client> loader;
        bool ok;
        std::string text;
    };
    std::vector<Finished> finished;
    for (auto& r : results) {
        auto it = loading_.find(r.id);
        if (it == loading_.end()) continue;  // cancelled meanwhile
        auto loader = std::move(it->second);
        loading_.erase(it);
        loader->stopLoading(r.bytes);
        finished.push_back({std::move(loader), r.ok, std::move(r.text)});
    }
    // Events go out after the bookkeeping, so a handler may start new loads freely.
    for (auto& f : finished) f.loader->finishLoading(f.ok, f.text);
}

}  // namespace platform
