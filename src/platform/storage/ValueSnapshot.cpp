#include "platform/storage/ValueSnapshot.h"

#include <charconv>
#include <cmath>
#include <mutex>

#include "platform/value/Array.h"

namespace platform {

// One object or list of the copy. Its text is made once, by the first thread that asks (only the
// writing thread does), and its parts are let go then: they are never read again.
struct ValueSnapshot::Node {
    enum class Kind : std::uint8_t { Numbers, List, Dictionary };
    struct Item {
        std::string key;  // dictionary entries
        Value value;      // a primitive, when there is no child
        NodeRef child;
    };

    Node(Kind k, bool keep) : kind(k), keepsText(keep) {}
    // A remembered list keeps its text for the later copies that share it; anything else is
    // written once, straight into the output.
    void appendTo(std::string& out) const {
        if (keepsText)
            out += stored();
        else
            render(out);
    }
    const std::string& stored() const {
        std::call_once(once, [this] {
            render(text);
            numbers = {};
            items = {};
        });
        return text;
    }
    void render(std::string& out) const;

    Kind kind;
    bool keepsText;
    mutable std::vector<double> numbers;  // Numbers
    mutable std::vector<Item> items;      // List, Dictionary
    mutable std::once_flag once;
    mutable std::string text;
};

namespace {

using Node = ValueSnapshot::Node;

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no UTF-16 surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

void appendString(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            std::size_t n = utf8SequenceLength(s, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD
                ++i;
            } else {
                out.append(s.data() + i, n);
                i += n;
            }
            continue;
        }
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

// The longest text a number takes (a marker object, or 24 characters of a double).
constexpr std::size_t kMaxNumberText = 32;

char* copy(char* at, std::string_view text) {
    for (char c : text) *at++ = c;
    return at;
}

// Writes a number's stored text at `at` (room for kMaxNumberText) and returns its end.
char* putNumber(char* at, double d) {
    // The digits 0 to 9 fill most of a save: one character, no conversion.
    if (d >= 0 && d < 10) {
        const int digit = static_cast<int>(d);
        if (digit == d && !(digit == 0 && std::signbit(d))) {
            *at = static_cast<char>('0' + digit);
            return at + 1;
        }
    }
    if (std::isnan(d)) return copy(at, "{\"$num\":\"NaN\"}");
    if (std::isinf(d)) return copy(at, d > 0 ? "{\"$num\":\"Infinity\"}" : "{\"$num\":\"-Infinity\"}");
    if (d == 0) return copy(at, "-0.0");  // +0 took the first way
    // Whole numbers print as integers; they read back the same.
    constexpr double kExact = 9007199254740992.0;  // 2^53
    if (d > -kExact && d < kExact && d == static_cast<double>(static_cast<std::int64_t>(d)))
        return std::to_chars(at, at + kMaxNumberText, static_cast<std::int64_t>(d)).ptr;
    return std::to_chars(at, at + kMaxNumberText, d).ptr;
}

void appendNumbers(std::string& out, const std::vector<double>& numbers) {
    // Written into a buffer kept by the thread (growing it never clears what it reuses), then
    // appended at once: a row of a grid is a few hundred bytes.
    thread_local std::vector<char> buffer;
    const std::size_t room = 2 + numbers.size() * (kMaxNumberText + 1);
    if (buffer.size() < room) buffer.resize(room);
    char* at = buffer.data();
    *at++ = '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i) *at++ = ',';
        at = putNumber(at, numbers[i]);
    }
    *at++ = ']';
    out.append(buffer.data(), at);
}

void appendPrimitive(std::string& out, const Value& v) {
    if (v.isNumber()) {
        char buf[kMaxNumberText];
        out.append(buf, putNumber(buf, v.asNumber()));
    } else if (v.isString()) {
        appendString(out, v.asString());
    } else if (v.isBool()) {
        out += v.asBool() ? "true" : "false";
    } else if (v.isNull()) {
        out += "null";
    } else {
        out += "{\"$undefined\":true}";
    }
}

void appendItem(std::string& out, const Node::Item& item) {
    if (item.child)
        item.child->appendTo(out);
    else
        appendPrimitive(out, item.value);
}

bool isFunction(const Object& o) {
    return o.builtinKind() == Object::BuiltinKind::Function;
}
bool isArray(const Object& o) {
    return o.builtinKind() == Object::BuiltinKind::Array;
}

}  // namespace

void Node::render(std::string& out) const {
    switch (kind) {
        case Kind::Numbers:
            appendNumbers(out, numbers);
            return;
        case Kind::List:
            out += '[';
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                appendItem(out, items[i]);
            }
            out += ']';
            return;
        case Kind::Dictionary:
            out += '{';
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out += ',';
                // A name beginning with "$" gets one more, so no name reads as a marker.
                if (!items[i].key.empty() && items[i].key[0] == '$')
                    appendString(out, "$" + items[i].key);
                else
                    appendString(out, items[i].key);
                out += ':';
                appendItem(out, items[i]);
            }
            out += '}';
            return;
    }
}

std::string ValueSnapshot::text(std::size_t sizeHint) const {
    std::string out;
    out.reserve(sizeHint + sizeHint / 8 + 256);
    if (root_) root_->appendTo(out);
    return out;
}

ValueSnapshotter::~ValueSnapshotter() = default;

ValueSnapshot ValueSnapshotter::take(const Object& root) {
    ++generation_;
    hadCycle_ = false;
    stack_.clear();
    NodeRef node;
    if (isArray(root)) {
        bool clean = true;
        if (auto ref = std::const_pointer_cast<Object>(root.weak_from_this().lock()))
            node = list(ref, clean);
        else
            node = build(root, nullptr, clean);
    } else {
        node = dictionary(root);
    }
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
        same = list(child, clean) == node && clean && same;
    }
    stack_.pop_back();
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
            if (isFunction(*o)) continue;  // stored as undefined, keeping its place
            if (open(o.get())) {
                item.value = Value(nullptr);
                hadCycle_ = true;
                mine = false;
            } else if (isArray(*o)) {
                item.child = list(o, mine);
                children.emplace_back(o, item.child);
            } else {
                item.child = dictionary(*o);
                mine = false;  // a plain object's changes are not counted
            }
        }
        stack_.pop_back();
    }
    if (remember_ && ref) {
        if (mine)
            remembered_[&object] = {*ref, array.revision(), node, std::move(children), generation_};
        else
            remembered_.erase(&object);
    }
    clean = clean && mine;
    return node;
}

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
