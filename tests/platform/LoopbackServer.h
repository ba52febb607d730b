#pragma once
// An HTTP server on 127.0.0.1 at a free port, run on its own thread for one test. The "/slow"
// route answers only when the server stops, so a client's time limit always comes first.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/ok.gif", [this](const httplib::Request& req, httplib::Response& res) {
            queries_.push_back(req.has_param("q") ? req.get_param_value("q") : "");
            res.set_content("GIF89a", "image/gif");
        });
        server_.Get("/missing.gif",
                    [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        server_.Get("/to-ok",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok.gif"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        // One request per connection, so stopping never waits for an idle kept-alive connection.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The "q" parameter of every request to /ok.gif, decoded by the server.
    const std::vector<std::string>& queries() const { return queries_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::vector<std::string> queries_;
};
