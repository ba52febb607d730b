/*
 * Maps the reserved key names of a vars dictionary to VarKey values through a perfect hash table
 * built at compile time. reservedKey tells a property name apart from a reserved key with one
 * table probe and at most one comparison. VarsIndex uses it once per vars object to record where
 * each reserved key sits among the slots, and keeps a pointer to the onComplete slot. findByName
 * looks a key up by its name for places the index does not hold.
 */
#include "tween/VarsView.h"

#include <cstring>

namespace tween {

using platform::Value;

namespace {

// The order must match VarKey, because a position here is cast to VarKey. paramsKey also needs
// each "...Params" name to follow its callback. A missing entry would be an empty name, which
// makeHashTable rejects at compile time.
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

// Every reserved name is 4 to 25 characters long. Names outside this range are rejected before
// hashing, which also makes name[2] safe to read in hashOf.
constexpr std::size_t kShortest = 4;  // "ease", "yoyo", "data"
constexpr std::size_t kLongest = 25;  // "onReverseCompleteListener"
// Marks an empty place. No index reaches it while there are fewer than 255 names.
constexpr std::uint8_t kNoKey = 0xff;

// A perfect hash of the reserved names: length, third and last character, multiplied and cut to
// six bits. The table is built and checked for collisions at compile time.
constexpr std::size_t hashOf(std::string_view name) {
    // Length in the low byte (at most 25, so it fits), the third character in the next byte, the
    // last character above it. The multiply mixes these, and the top six bits of the 32-bit
    // product give a place from 0 to 63.
    const std::uint32_t key = static_cast<std::uint32_t>(name.size()) |
                              static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
                              static_cast<std::uint32_t>(static_cast<unsigned char>(name.back())) << 16;
    return (key * 0xe220dc03u) >> 26;
}

// A throw during constant evaluation fails the build. A name out of range or two names on one
// place therefore cannot reach run time.
constexpr std::array<std::uint8_t, 64> makeHashTable() {
    std::array<std::uint8_t, 64> table{};
    for (auto& t : table) t = kNoKey;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i].size() < kShortest || kNames[i].size() > kLongest) throw "a reserved name out of range";
        if (table[hashOf(kNames[i])] != kNoKey) throw "two reserved names share a place";
        table[hashOf(kNames[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}
constexpr std::array<std::uint8_t, 64> kByHash = makeHashTable();

}  // namespace

VarKey VarsView::reservedKey(std::string_view name) {
    // Most names are properties (x, alpha, scaleX, ...): one table probe tells them apart from the
    // reserved keys, and only a name that hits a reserved key's place is compared with it.
    const std::size_t n = name.size();
    // Short property names such as "x" or "y" stop here without hashing.
    if (n < kShortest || n > kLongest) return VarKey::count;
    const std::uint8_t at = kByHash[hashOf(name)];
    if (at == kNoKey) return VarKey::count;
    const std::string_view candidate = kNames[at];
    // A property name can land on a reserved name's place, so the full name is still compared.
    if (candidate.size() != n || std::memcmp(candidate.data(), name.data(), n) != 0) return VarKey::count;
    return static_cast<VarKey>(at);
}

VarKey VarsView::paramsKey(VarKey callback) {
    switch (callback) {
        case VarKey::onComplete:
        case VarKey::onUpdate:
        case VarKey::onStart:
        case VarKey::onReverseComplete:
        case VarKey::onRepeat:
            // For example, onComplete gives onCompleteParams. Any other key gives VarKey::count.
            return static_cast<VarKey>(static_cast<int>(callback) + 1);  // "...Params" follows its callback
        default:
            return VarKey::count;
    }
}

std::string_view VarsView::name(VarKey key) {
    return kNames[static_cast<int>(key)];
}

// Positions are stored one-based. A position that does not fit below kByName is stored as kByName.
// onComplete_ points into the object's own slots.
VarsIndex::VarsIndex(const platform::Object& vars) {
    const auto& slots = vars.dynamicSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string& name = slots[i]->name;
        VarKey k = VarsView::reservedKey(name);
        if (k == VarKey::onComplete) onComplete_ = slots[i].get();
        // The length and first character are checked before the full string comparison.
        if (k != VarKey::count)
            places_[static_cast<int>(k)] = i + 1 < kByName ? static_cast<std::uint8_t>(i + 1) : kByName;
        else if (name.size() == 9 && name[0] == '_' && name == "_isQxVars")
            hasWrapperKey_ = true;
    }
}

const Value* VarsView::findByName(VarKey key) const {
    // A linear search by name on the object's slots.
    const platform::DynamicSlot* slot = vars_->findSlot(name(key));
    return slot ? &slot->value : nullptr;
}

// A default Value that is constinit, so it is initialised before any dynamic initialisation runs.
constinit const Value VarsView::kUndefined;

// Loose equality with true, not a boolean test.
bool VarsView::looselyTrue(const Value& v) {
    return v.looseEquals(Value(true));
}

}  // namespace tween
