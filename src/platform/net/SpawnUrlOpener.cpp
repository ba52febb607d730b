/*
 * Starts the configured program with the address as its only argument, and keeps each child's pid
 * so finished children can be reaped later.
 */
#include "platform/net/SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/core/Trace.h"
#include "platform/net/WebAddress.h"

extern char** environ;

namespace platform {

SpawnUrlOpener::~SpawnUrlOpener() {
    reap();
}

void SpawnUrlOpener::reap() {
    // With WNOHANG, waitpid returns 0 for a child still running, so only those stay listed.
    std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SpawnUrlOpener::open(const std::string& url, const std::string&) {
    reap();
    std::string program = program_;
    std::string address = url;
    // posix_spawnp takes non-const char* arguments, hence the writable copies.
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        trace("navigateToURL: could not start " + program_ + " for " + printableAddress(url) + " (" +
              std::strerror(rc) + ")");
        return;
    }
    children_.push_back(pid);
}

}  // namespace platform
