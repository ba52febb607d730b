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

// What one pass over a vars dictionary found: the place of each reserved key. An animation keeps
// it until `vars` gains or loses a key (slots are stable, so the places stay right until then).
class VarsIndex {
public:
    VarsIndex() = default;
    explicit VarsIndex(const platform::Object& vars);

private:
    friend class VarsView;
    // A key's place among the slots plus one (0: absent), in a byte each so that every tween's
    // index stays small; keys past the 254th slot are found by name.
    static constexpr std::uint8_t kByName = 255;

    // The slot of onComplete itself: a tween's completion, long after its vars were last read,
    // reaches the callback without going through the object's slot index (one cold line less).
    const platform::DynamicSlot* onComplete_ = nullptr;
    std::array<std::uint8_t, static_cast<int>(VarKey::count)> places_{};
    bool hasWrapperKey_ = false;
};

// The reserved keys of a vars dictionary, read through its index. Valid only until `vars` changes
// its keys.
class VarsView {
public:
    VarsView(const VarsIndex& index, const platform::Object& vars) : index_(&index), vars_(&vars) {}

    // Starts fetching what find(key) will read, where the index knows it without reading `vars`.
    void prefetch(VarKey key) const {
        if (key == VarKey::onComplete && index_->onComplete_) __builtin_prefetch(&index_->onComplete_->value);
    }
    // The value of a reserved key, or null when the key is absent.
    const platform::Value* find(VarKey key) const {
        if (key == VarKey::onComplete) return index_->onComplete_ ? &index_->onComplete_->value : nullptr;
        const std::uint8_t at = index_->places_[static_cast<int>(key)];
        if (at == 0) return nullptr;
        if (at == VarsIndex::kByName) return findByName(key);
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
    bool hasWrapperKey() const { return index_->hasWrapperKey_; }

    // The reserved key of a name, or VarKey::count for a name that is not reserved.
    static VarKey reservedKey(std::string_view name);
    static std::string_view name(VarKey key);

    // The parameter list key of a callback key (onComplete -> onCompleteParams), or
    // VarKey::count for a key that is not a callback.
    static VarKey paramsKey(VarKey callback);

private:
    static const platform::Value kUndefined;
    const platform::Value* findByName(VarKey key) const;
    static bool looselyTrue(const platform::Value& v);

    const VarsIndex* index_;
    const platform::Object* vars_;
};

// An index kept across calls and built again only when `vars` gains or loses a key.
class CachedVarsView {
public:
    VarsView of(const platform::Object& vars) {
        // Keys versions are never reused, across objects too: the version alone tells the vars.
        if (version_ != vars.dynamicKeysVersion()) {
            index_ = VarsIndex(vars);
            version_ = vars.dynamicKeysVersion();
        }
        return VarsView(index_, vars);
    }
    // Starts fetching what of(vars).find(key) will read (the index may be out of date: this only
    // warms the cache).
    void prefetch(const platform::Object& vars, VarKey key) const {
        __builtin_prefetch(vars.dynamicKeysVersionAddress());
        VarsView(index_, vars).prefetch(key);
    }

private:
    VarsIndex index_;
    std::uint64_t version_ = 0;
};

}  // namespace tween
