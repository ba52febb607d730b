/*
 * Implements the loader's load cycle on top of NetPoller: load() escapes and checks the address,
 * then registers the loader with the poller, and close() withdraws it. Later the poller calls
 * stopLoading() and then finishLoading(), which turns the result into a COMPLETE or IO_ERROR
 * event.
 */
#include "platform/net/ImageLoader.h"

#include "platform/core/Trace.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/WebAddress.h"

namespace platform {

namespace {
// The runtime's loader escaped what may not stand raw in an address: blanks, control characters
// and bytes outside ASCII become %XX; everything else goes out as given.
std::string escapeRawCharacters(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (unsigned char c : url) {
        // Example: a blank (0x20) becomes %20 and byte 0xC3 becomes %C3, while '%' passes
        // unchanged, so escapes already in the address survive.
        if (c <= 0x20 || c >= 0x7F) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}
}  // namespace

const PropertyTable& ImageLoader::classProperties() {
    static const PropertyTable table = [] {
        PropertyTable t(&EventDispatcher::classProperties());
        t.add("name",
              {[](const Object& o) { return Value(static_cast<const ImageLoader&>(o).name()); },
               [](Object& o, const Value& v) { static_cast<ImageLoader&>(o).setName(v.toString()); }});
        return t;
    }();
    return table;
}

bool ImageLoader::load(const URLRequest& request, const LoaderContext&) {
    close();
    std::string url = escapeRawCharacters(request.url());
    // The escaped form can hold no blank, control or non-ASCII byte, so this check only refuses on
    // scheme or a missing host.
    if (!isWebAddress(url)) {
        trace("ImageLoader: refused \"" + printableAddress(request.url()) +
              "\" (only http and https addresses are loaded)");
        return false;
    }
    url_ = url;
    bytesLoaded_ = 0;
    // loading_ is set only after the poller accepts the request, so a failed start leaves close()
    // with nothing to cancel.
    if (!NetPoller::current().start(self<ImageLoader>(), url)) return false;
    loading_ = true;
    return true;
}

void ImageLoader::close() {
    if (!loading_) return;
    loading_ = false;
    NetPoller::current().cancel(this);
}

void ImageLoader::stopLoading(std::size_t bytes) {
    // The poller calls this before finishLoading, so loading() is already false inside event
    // handlers.
    loading_ = false;
    bytesLoaded_ = bytes;
}

void ImageLoader::finishLoading(bool ok, const std::string& failure) {
    if (ok)
        dispatchEvent(std::make_shared<Event>(Event::COMPLETE));
    else
        dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, failure));
}

}  // namespace platform
