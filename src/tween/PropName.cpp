#include "tween/PropName.h"

#include <mutex>
#include <unordered_set>

namespace tween {

const std::string& PropName::kept(std::string_view name) {
    // Never destroyed: names made during static destruction may still point here. (Nodes keep
    // their strings in place as the table grows.)
    static std::mutex mutex;
    static auto* names = new std::unordered_set<std::string>();
    std::lock_guard lock(mutex);
    return *names->emplace(name).first;
}

}  // namespace tween
