#pragma once
// Sends hits through the platform's image loader (libcurl, polled once per frame, with a time
// limit): the frame loop never waits for the analytics service.

#include "analytics/HitTransport.h"

namespace analytics {

class ImageLoaderHitTransport : public HitTransport {
public:
    bool load(const std::string& name, const std::string& url, std::function<void()> onComplete,
              std::function<void()> onIOError) override;
};

}  // namespace analytics
