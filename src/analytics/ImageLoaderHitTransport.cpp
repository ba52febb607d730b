#include "analytics/ImageLoaderHitTransport.h"

#include "platform/net/IOErrorEvent.h"
#include "platform/net/ImageLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/value/Function.h"

namespace analytics {

bool ImageLoaderHitTransport::load(const std::string& name, const std::string& url,
                                   std::function<void()> onComplete, std::function<void()> onIOError) {
    // The poller holds a loading loader; the listeners go with the loader when it is done.
    auto loader = platform::ImageLoader::make();
    loader->setName(name);
    loader->addEventListener(platform::Event::COMPLETE, platform::Function::make(std::move(onComplete)));
    loader->addEventListener(platform::IOErrorEvent::IO_ERROR,
                             platform::Function::make(std::move(onIOError)));
    platform::LoaderContext context;
    context.checkPolicyFile = false;
    return loader->load(platform::URLRequest(url), context);
}

}  // namespace analytics
