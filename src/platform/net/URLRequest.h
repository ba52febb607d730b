#pragma once
// An address to load or open (the runtime's URLRequest; only the address is used here).

#include <memory>
#include <string>

#include "platform/value/Object.h"

namespace platform {

class URLRequest : public Object {
public:
    explicit URLRequest(std::string url = "") : url_(std::move(url)) {}
    static std::shared_ptr<URLRequest> make(std::string url) {
        return std::make_shared<URLRequest>(std::move(url));
    }

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "URLRequest"; }

    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }

private:
    std::string url_;
};

using URLRequestRef = std::shared_ptr<URLRequest>;

}  // namespace platform
