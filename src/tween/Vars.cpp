#include "tween/Vars.h"

namespace tween {

platform::ObjectRef makeVars(std::initializer_list<VarsEntry> entries) {
    auto vars = platform::make<platform::Object>();
    vars->reserveSlots(entries.size());
    for (const auto& e : entries) vars->set(e.key, e.value);
    return vars;
}

}  // namespace tween
