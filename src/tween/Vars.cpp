#include "tween/Vars.h"

namespace tween {

platform::ObjectRef makeVars(std::initializer_list<VarsEntry> entries) {
    auto vars = platform::make<platform::Object>();
    // All slots in one block: one allocation instead of one per key, and the engine's scans of
    // the keys read neighbouring memory. A repeated key keeps its first place and its last value.
    auto block = std::make_shared<platform::DynamicSlot[]>(entries.size());
    std::size_t used = 0;
    for (const auto& e : entries) {
        platform::DynamicSlot* same = nullptr;
        for (std::size_t i = 0; i < used && !same; ++i)
            if (block[i].name == e.key) same = &block[i];
        if (same) {
            same->value = e.value;
        } else {
            block[used].name = e.key;
            block[used++].value = e.value;
        }
    }
    vars->reserveSlots(used);
    for (std::size_t i = 0; i < used; ++i) vars->adoptSlot(platform::DynamicSlotRef(block, &block[i]));
    return vars;
}

}  // namespace tween
