#pragma once
// Keeps the addresses it was asked to open (tests).

#include <string>
#include <vector>

#include "platform/net/UrlOpener.h"

namespace platform {

class RecordingUrlOpener : public UrlOpener {
public:
    void open(const std::string& url, const std::string&) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

}  // namespace platform
