#pragma once
// Opens an address in the desktop's browser by starting `xdg-open <address>` directly (posix_spawnp
// with an argument list, no shell, so nothing in the address is ever interpreted). Finished
// children are reaped on later calls and at destruction, without waiting.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/net/UrlOpener.h"

namespace platform {

class SpawnUrlOpener : public UrlOpener {
public:
    explicit SpawnUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SpawnUrlOpener() override;
    void open(const std::string& url, const std::string& window) override;

private:
    void reap();
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace platform
