/*
 * Builds a copy of a value tree on the game's thread and renders its text later. take() walks the
 * tree. A list goes through list(), which reuses the node remembered for that array when its
 * revision matches and every list it holds is reused unchanged; otherwise build() makes a new
 * node. Objects always get a new dictionary() node. Each take bumps generation_, and remembered
 * entries not reached in that take are dropped.
 */
#include "platform/storage/ValueSnapshot.h"

#include <mutex>

#include "platform/storage/StoredText.h"
#include "platform/value/Array.h"

namespace platform {

// One object or list of the copy. Its text is made once, by the first thread that asks (only the
// writing thread does), and its parts are let go then: they are never read again.
struct ValueSnapshot::Node {
    // Numbers is a list of numbers only, kept as doubles; List holds mixed items; Dictionary holds
    // named items.
    enum class Kind : std::uint8_t { Numbers, List, Dictionary };
    struct Item {
        std::string key;  // dictionary entries
        Value value;      // a primitive, when there is no child
        NodeRef child;
    };

    // `keep` is remember_ for list nodes made by build, and false for dictionaries.
    Node(Kind k, bool keep) : kind(k), keepsText(keep) {}
    // A remembered list keeps its text for the later copies that share it; anything else is
    // written once, straight into the output.
    void appendTo(StoredText& out) const {
        // Once stored() has run, a kept node's parts are empty, so it must go through stored() and
        // never render() again.
        if (keepsText)
            out.put(stored());
        else
            render(out);
    }
    const std::string& stored() const {
        // call_once makes concurrent first callers render only once. Emptying numbers and items
        // afterwards leaves the text as the node's only content.
        std::call_once(once, [this] {
            StoredText own;
            render(own);
            text = std::move(own).take();
            text.shrink_to_fit();  // kept for many saves: only its length
            numbers = {};
            items = {};
        });
        return text;
    }
    void render(StoredText& out) const;

    Kind kind;
    bool keepsText;
    mutable std::vector<double> numbers;  // Numbers
    mutable std::vector<Item> items;      // List, Dictionary
    mutable std::once_flag once;
    mutable std::string text;
};

namespace {

using Node = ValueSnapshot::Node;

// A list slot skipped for a function has no child and a default Value, so that default value is
// written in its place.
void appendItem(StoredText& out, const Node::Item& item) {
    if (item.child)
        item.child->appendTo(out);
    else
        out.putPrimitive(item.value);
}

bool isFunction(const Object& o) {
    return o.builtinKind() == Object::BuiltinKind::Function;
}
bool isArray(const Object& o) {
    return o.builtinKind() == Object::BuiltinKind::Array;
}

}  // namespace

// An all-number list is written in a single putNumbers call.
void Node::render(StoredText& out) const {
    switch (kind) {
        case Kind::Numbers:
            out.putNumbers(numbers);
            return;
        case Kind::List:
            out.put('[');
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out.put(',');
                appendItem(out, items[i]);
            }
            out.put(']');
            return;
        case Kind::Dictionary:
            out.put('{');
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out.put(',');
                out.putKey(items[i].key);
                appendItem(out, items[i]);
            }
            out.put('}');
            return;
    }
}

std::string ValueSnapshot::text(std::size_t sizeHint) const {
    StoredText out(sizeHint);
    // A default-constructed snapshot has no root, so nothing is appended.
    if (root_) root_->appendTo(out);
    return std::move(out).take();
}

ValueSnapshotter::~ValueSnapshotter() = default;

ValueSnapshot ValueSnapshotter::take(const Object& root) {
    ++generation_;
    hadCycle_ = false;
    stack_.clear();
    NodeRef node;
    if (isArray(root)) {
        bool clean = true;
        // Remembering needs a shared owner. When the root array has none, weak_from_this yields
        // null and the array is copied without being remembered.
        if (auto ref = std::const_pointer_cast<Object>(root.weak_from_this().lock()))
            node = list(ref, clean);
        else
            node = build(root, nullptr, clean);
    } else {
        node = dictionary(root);
    }
    // Entries keep their arrays alive, so dropping the entries not reached here releases arrays
    // that left the tree.
    if (remember_) std::erase_if(remembered_, [this](const auto& e) { return e.second.seen != generation_; });
    return ValueSnapshot(std::move(node), hadCycle_);
}

bool ValueSnapshotter::open(const Object* object) const {
    for (const Object* o : stack_)
        if (o == object) return true;
    return false;
}

ValueSnapshotter::NodeRef ValueSnapshotter::list(const ObjectRef& ref, bool& clean) {
    if (remember_) {
        auto it = remembered_.find(ref.get());
        // A matching revision means the array's own items are unchanged. The lists it holds are
        // checked next, by reused().
        if (it != remembered_.end() && it->second.revision == static_cast<const Array&>(*ref).revision())
            if (NodeRef node = reused(it->second)) return node;
    }
    return build(*ref, &ref, clean);
}

ValueSnapshotter::NodeRef ValueSnapshotter::reused(Remembered& entry) {
    // The list's own items are as they were; the lists it holds may have changed since.
    stack_.push_back(entry.array.get());
    bool same = true;
    for (const auto& [child, node] : entry.children) {
        bool clean = true;
        // `same` is placed last so that list(child) runs for every child even after a mismatch,
        // which keeps each child's entry current. A child that is rebuilt or no longer clean makes
        // the parent's node stale.
        same = list(child, clean) == node && clean && same;
    }
    stack_.pop_back();
    // Null sends the caller to build(), which makes a new node for this list.
    if (!same) return nullptr;
    entry.seen = generation_;
    return entry.node;
}

ValueSnapshotter::NodeRef ValueSnapshotter::build(const Object& object, const ObjectRef* ref, bool& clean) {
    const auto& array = static_cast<const Array&>(object);
    const auto& values = array.items();
    bool numbersOnly = true;
    for (const Value& v : values) {
        if (!v.isNumber()) {
            numbersOnly = false;
            break;
        }
    }
    // `mine` turns false when a cycle or a plain object lies under this list. `children` records
    // its child lists for later reuse checks.
    bool mine = true;
    std::vector<std::pair<ObjectRef, NodeRef>> children;
    std::shared_ptr<Node> node;
    if (numbersOnly) {
        node = std::make_shared<Node>(Node::Kind::Numbers, remember_);
        node->numbers.reserve(values.size());
        for (const Value& v : values) node->numbers.push_back(v.asNumber());
    } else {
        node = std::make_shared<Node>(Node::Kind::List, remember_);
        node->items.resize(values.size());
        stack_.push_back(&object);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Value& v = values[i];
            auto& item = node->items[i];
            if (!v.isObject()) {
                item.value = v;
                continue;
            }
            const ObjectRef& o = v.asObject();
            // The item keeps its default value and no child.
            if (isFunction(*o)) continue;  // stored as undefined, keeping its place
            if (open(o.get())) {
                item.value = Value(nullptr);
                hadCycle_ = true;
                mine = false;
            } else if (isArray(*o)) {
                // A child list that cannot be remembered makes this list unrememberable too.
                item.child = list(o, mine);
                children.emplace_back(o, item.child);
            } else {
                item.child = dictionary(*o);
                mine = false;  // a plain object's changes are not counted
            }
        }
        stack_.pop_back();
    }
    // Without a shared owner no entry can hold the array. An unrememberable list has its old entry
    // erased so that a stale node is never reused.
    if (remember_ && ref) {
        if (mine)
            remembered_[&object] = {*ref, array.revision(), node, std::move(children), generation_};
        else
            remembered_.erase(&object);
    }
    clean = clean && mine;
    return node;
}

// Dictionaries are never remembered. Each list under one gets its own `clean`, so those lists can
// still be reused on their own.
ValueSnapshotter::NodeRef ValueSnapshotter::dictionary(const Object& object) {
    auto node = std::make_shared<Node>(Node::Kind::Dictionary, false);
    const auto& slots = object.dynamicSlots();
    node->items.reserve(slots.size());
    stack_.push_back(&object);
    for (const auto& slot : slots) {
        const Value& v = slot->value;
        if (v.isObject() && isFunction(*v.asObject())) continue;  // functions are not stored
        auto& item = node->items.emplace_back();
        item.key = slot->name;
        if (!v.isObject()) {
            item.value = v;
            continue;
        }
        const ObjectRef& o = v.asObject();
        if (open(o.get())) {
            item.value = Value(nullptr);
            hadCycle_ = true;
        } else if (isArray(*o)) {
            bool clean = true;
            item.child = list(o, clean);
        } else {
            item.child = dictionary(*o);
        }
    }
    stack_.pop_back();
    return node;
}

}  // namespace platform
