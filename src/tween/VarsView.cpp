#include "tween/VarsView.h"

namespace tween {

using platform::Value;

namespace {

constexpr std::array<std::string_view, static_cast<int>(VarKey::count)> kNames = {"ease",
                                                                                  "delay",
                                                                                  "overwrite",
                                                                                  "onComplete",
                                                                                  "onCompleteParams",
                                                                                  "onCompleteScope",
                                                                                  "useFrames",
                                                                                  "runBackwards",
                                                                                  "startAt",
                                                                                  "onUpdate",
                                                                                  "onUpdateParams",
                                                                                  "onUpdateScope",
                                                                                  "onStart",
                                                                                  "onStartParams",
                                                                                  "onStartScope",
                                                                                  "onReverseComplete",
                                                                                  "onReverseCompleteParams",
                                                                                  "onReverseCompleteScope",
                                                                                  "onRepeat",
                                                                                  "onRepeatParams",
                                                                                  "onRepeatScope",
                                                                                  "easeParams",
                                                                                  "yoyo",
                                                                                  "onCompleteListener",
                                                                                  "onUpdateListener",
                                                                                  "onStartListener",
                                                                                  "onReverseCompleteListener",
                                                                                  "onRepeatListener",
                                                                                  "orientToBezier",
                                                                                  "immediateRender",
                                                                                  "repeat",
                                                                                  "repeatDelay",
                                                                                  "data",
                                                                                  "paused",
                                                                                  "reversed"};

}  // namespace

VarKey VarsView::reservedKey(std::string_view name) {
    if (name.size() < 4) return VarKey::count;
    // Cheap rejection of the usual property names (x, alpha, scaleX, volume, ...).
    switch (name[0]) {
        case 'e':
        case 'd':
        case 'o':
        case 'u':
        case 'r':
        case 's':
        case 'y':
        case 'i':
        case 'p':
            break;
        default:
            return VarKey::count;
    }
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<VarKey>(i);
    return VarKey::count;
}

VarKey VarsView::paramsKey(VarKey callback) {
    switch (callback) {
        case VarKey::onComplete:
        case VarKey::onUpdate:
        case VarKey::onStart:
        case VarKey::onReverseComplete:
        case VarKey::onRepeat:
            return static_cast<VarKey>(static_cast<int>(callback) + 1);  // "...Params" follows its callback
        default:
            return VarKey::count;
    }
}

std::string_view VarsView::name(VarKey key) {
    return kNames[static_cast<int>(key)];
}

VarsView::VarsView(const platform::Object& vars) : vars_(&vars) {
    const auto& slots = vars.dynamicSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        VarKey k = reservedKey(slots[i]->name);
        if (k != VarKey::count)
            index_[static_cast<int>(k)] = i + 1 < kByName ? static_cast<std::uint8_t>(i + 1) : kByName;
    }
}

const Value* VarsView::findByName(VarKey key) const {
    const platform::DynamicSlot* slot = vars_->findSlot(name(key));
    return slot ? &slot->value : nullptr;
}

const Value& VarsView::operator[](VarKey key) const {
    static const Value undefined;
    const Value* v = find(key);
    return v ? *v : undefined;
}

bool VarsView::isTrue(VarKey key) const {
    const Value* v = find(key);
    return v && v->looseEquals(Value(true));
}

}  // namespace tween
