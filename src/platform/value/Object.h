#pragma once
// Reference-counted base of everything scripts can touch. Declared properties come from the
// class's PropertyTable; dynamic properties live in an ordered bag that tells "absent" from
// undefined, 0, false and null. Dynamic slots have stable addresses (hot paths may keep one).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/value/PropertyTable.h"
#include "platform/value/RecyclingAllocator.h"
#include "platform/value/Value.h"

namespace platform {

struct DynamicSlot {
    std::string name;
    Value value;
};
using DynamicSlotRef = std::shared_ptr<DynamicSlot>;
// Most objects have a handful of dynamic properties: small indexes share one recycled size class.
using DynamicSlots = std::vector<DynamicSlotRef, RecyclingAllocator<DynamicSlotRef, 8>>;

// Extra per-object data owned by another layer (e.g. the tweens of a target), found without hashing.
struct ObjectAttachment {
    virtual ~ObjectAttachment() = default;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static const PropertyTable& classProperties();
    virtual const PropertyTable& properties() const { return classProperties(); }
    // Name used in traces and by the class registry.
    virtual std::string className() const { return "Object"; }
    // How traces name this object: its class, and more where a kind of object has a name of its own.
    virtual std::string traceName() const { return className(); }

    // Property access by name: declared property first, then the dynamic bag.
    Value get(std::string_view name) const;
    void set(std::string_view name, const Value& value);
    bool has(std::string_view name) const;
    // Removes a dynamic property; declared properties cannot be deleted.
    bool remove(std::string_view name);

    // The dynamic bag.
    const DynamicSlots& dynamicSlots() const { return slots_; }
    DynamicSlot* findSlot(std::string_view name) const;
    // Returns the slot of the name, creating it (undefined) when absent.
    DynamicSlotRef slot(std::string_view name);
    bool hasDynamic(std::string_view name) const { return findSlot(name) != nullptr; }
    // Room for n dynamic properties (builders that know how many they will add).
    void reserveSlots(std::size_t n) { slots_.reserve(n); }
    // Appends a ready-made slot whose name the bag does not hold yet (builders that allocate
    // several slots in one block).
    void adoptSlot(DynamicSlotRef slot);
    // Appends ready-made slots of distinct names the bag does not hold yet, built in one block
    // that `owner` keeps alive: one change of the keys.
    void adoptSlots(std::shared_ptr<void> owner, DynamicSlot* slots, std::size_t count);
    // Changes whenever a dynamic property is added or removed (not when a value changes), so a
    // reader may keep slot pointers for as long as the number stays the same. Numbers are never
    // reused, across objects too: another object at the same address never shows an old one.
    std::uint64_t dynamicKeysVersion() const { return keysVersion_; }
    // Where that number lives, for readers that fetch it into the cache ahead of use.
    const void* dynamicKeysVersionAddress() const { return &keysVersion_; }
    // The built-in classes values are most often asked about, told apart without a cast.
    enum class BuiltinKind : std::uint8_t { Plain, Array, Function };
    BuiltinKind builtinKind() const { return builtinKind_; }

    // Primitive conversions used by Value.
    virtual double toNumber() const;
    virtual std::string toString() const { return "[object " + className() + "]"; }

    // Per-layer attachment slots (index from registerAttachmentSlot).
    static int registerAttachmentSlot();
    ObjectAttachment* attachment(int slot) const {
        return slot < kInlineAttachments ? attachments_[slot] : outOfLineAttachment(slot);
    }
    void setAttachment(int slot, std::unique_ptr<ObjectAttachment> data);

    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    DynamicSlots slots_;
    static std::uint64_t nextKeysVersion();
    // A bag of at least this many names is found through a hash index (kept in the extras); a
    // smaller one by a walk, which is faster for the handful most objects have.
    static constexpr std::size_t kIndexedSlots = 16;
    using SlotIndex = std::unordered_map<std::string_view, std::size_t>;
    const SlotIndex* slotIndex() const;
    // Where the name sits in slots_; size_t(-1) when absent.
    std::size_t slotPosition(std::string_view name) const;
    void slotsAppended(std::size_t from);
    void slotRemovedAt(std::size_t at);
    std::uint64_t keysVersion_ = nextKeysVersion();

protected:
    explicit Object(BuiltinKind kind) : builtinKind_(kind) {}

private:
    BuiltinKind builtinKind_ = BuiltinKind::Plain;
    // The first attachment slots live in the object itself (owned), so finding an attachment reads
    // no other memory than the object; more slots are out of line.
    static constexpr int kInlineAttachments = 2;
    std::array<ObjectAttachment*, kInlineAttachments> attachments_{};
    // What few objects need, behind one pointer: further attachments and the index of a large bag.
    struct Extras {
        std::vector<std::unique_ptr<ObjectAttachment>> attachments;
        // Name (viewing the slot's own name) to position in slots_; present while the bag holds
        // at least kIndexedSlots names.
        std::unique_ptr<SlotIndex> slotIndex;
    };
    std::unique_ptr<Extras> extras_;
    Extras& extras();
    ObjectAttachment* outOfLineAttachment(int slot) const;
};

// How traces name an object ("nothing" for none).
inline std::string traceLabel(const Object* object) {
    return object ? object->traceName() : "nothing";
}

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace platform
