#pragma once
// One pass over a tween's `vars` dictionary that finds the reserved keys, so that construction
// and initialisation read them without a name lookup each. `vars` is a plain dynamic Object; a
// view is valid only until `vars` changes.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/value/Object.h"

namespace tween {

enum class VarKey : int {
    ease,
    delay,
    overwrite,
    onComplete,
    onCompleteParams,
    onCompleteScope,
    useFrames,
    runBackwards,
    startAt,
    onUpdate,
    onUpdateParams,
    onUpdateScope,
    onStart,
    onStartParams,
    onStartScope,
    onReverseComplete,
    onReverseCompleteParams,
    onReverseCompleteScope,
    onRepeat,
    onRepeatParams,
    onRepeatScope,
    easeParams,
    yoyo,
    onCompleteListener,
    onUpdateListener,
    onStartListener,
    onReverseCompleteListener,
    onRepeatListener,
    orientToBezier,
    immediateRender,
    repeat,
    repeatDelay,
    data,
    paused,
    reversed,
    count
};

class VarsView {
public:
    VarsView() = default;
    explicit VarsView(const platform::Object& vars);

    // The value of a reserved key, or null when the key is absent.
    const platform::Value* find(VarKey key) const {
        const std::uint8_t at = index_[static_cast<int>(key)];
        if (at == 0) return nullptr;
        if (at == kByName) return findByName(key);
        return &vars_->dynamicSlots()[at - 1]->value;
    }
    // The value of a reserved key (undefined when absent).
    const platform::Value& operator[](VarKey key) const {
        const platform::Value* v = find(key);
        return v ? *v : kUndefined;
    }
    // == true, as the language compares.
    bool isTrue(VarKey key) const {
        const platform::Value* v = find(key);
        if (!v || v->isUndefined()) return false;
        return v->isBool() ? v->asBool() : looselyTrue(*v);
    }
    // True when `vars` has a dynamic key "_isQxVars" (a wrapper that hands over its inner vars).
    bool hasWrapperKey() const { return hasWrapperKey_; }

    // The reserved key of a name, or VarKey::count for a name that is not reserved.
    static VarKey reservedKey(std::string_view name);
    static std::string_view name(VarKey key);

    // The parameter list key of a callback key (onComplete -> onCompleteParams), or
    // VarKey::count for a key that is not a callback.
    static VarKey paramsKey(VarKey callback);

private:
    // A key's place among the slots plus one (0: absent), in a byte each so that the view of every
    // tween stays small; keys past the 254th slot are found by name.
    static constexpr std::uint8_t kByName = 255;
    static const platform::Value kUndefined;
    const platform::Value* findByName(VarKey key) const;
    static bool looselyTrue(const platform::Value& v);

    const platform::Object* vars_ = nullptr;
    std::array<std::uint8_t, static_cast<int>(VarKey::count)> index_{};
    bool hasWrapperKey_ = false;
};

// A view kept across calls and built again only when `vars` gains or loses a key (slots are
// stable, so the values it points at stay valid until then).
class CachedVarsView {
public:
    const VarsView& of(const platform::Object& vars) {
        // Keys versions are never reused, across objects too: the version alone tells the vars.
        if (version_ != vars.dynamicKeysVersion()) {
            view_ = VarsView(vars);
            version_ = vars.dynamicKeysVersion();
        }
        return view_;
    }

private:
    VarsView view_;
    std::uint64_t version_ = 0;
};

}  // namespace tween
