#pragma once
// Loads an image from a web address without blocking the frame loop: load() hands the request to
// the NetPoller, which the frame loop polls once per frame; the result arrives on the main thread
// during a poll as Event::COMPLETE or IOErrorEvent::IO_ERROR dispatched on the loader. A loading
// loader is held by the poller, so it may be dropped by its creator. The content is not decoded
// (the game only sends requests whose answer it ignores); bytesLoaded says how much arrived.

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/LoaderContext.h"
#include "platform/net/NetPoller.h"
#include "platform/net/URLRequest.h"

namespace platform {

class ImageLoader : public EventDispatcher, public NetPoller::Client {
public:
    ImageLoader() = default;
    static std::shared_ptr<ImageLoader> make() { return std::make_shared<ImageLoader>(); }

    static const PropertyTable& classProperties();
    const PropertyTable& properties() const override { return classProperties(); }
    std::string className() const override { return "Loader"; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Starts loading; a load in progress is cancelled first. Returns false, with one trace line,
    // when the load cannot start (an address that is not http or https; the runtime raised an error
    // there), and no event follows.
    bool load(const URLRequest& request, const LoaderContext& context = {});
    // Cancels a load in progress (no event follows).
    void close();
    bool loading() const { return loading_; }
    const std::string& url() const { return url_; }
    std::size_t bytesLoaded() const { return bytesLoaded_; }

private:
    void stopLoading(std::size_t bytes) override;
    void finishLoading(bool ok, const std::string& failure) override;

    std::string name_;
    std::string url_;
    bool loading_ = false;
    std::size_t bytesLoaded_ = 0;
};

using ImageLoaderRef = std::shared_ptr<ImageLoader>;

}  // namespace platform
