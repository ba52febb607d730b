/*
 * Writes an object tree as text in one recursive pass. object() sends arrays to list() and
 * everything else to dictionary(); both call back into object() for nested objects. open_ holds
 * the chain of objects currently being written, so an object met inside itself is written as null
 * and hadCycle_ is set. StoredText formats numbers, keys and primitives. storedLength runs the
 * same walk with a length-only StoredText.
 */
#include "platform/storage/ValueJsonWriter.h"

#include <vector>

#include "platform/storage/StoredText.h"
#include "platform/value/Array.h"

namespace platform {

namespace {

// Functions are not stored: a list keeps their place as undefined, an object leaves them out.
bool notStored(const Object& o) {
    return o.builtinKind() == Object::BuiltinKind::Function;
}

// Walks the tree once, writing as it goes.
class TreeWriter {
public:
    explicit TreeWriter(StoredText out) : out_(std::move(out)) {}

    void object(const Object& o) {
        // Only the current ancestors are searched, so the cost grows with depth rather than tree
        // size.
        for (const Object* open : open_) {
            if (open == &o) {
                hadCycle_ = true;
                out_.put("null");
                return;
            }
        }
        open_.push_back(&o);
        if (o.builtinKind() == Object::BuiltinKind::Array)
            list(static_cast<const Array&>(o));
        else
            dictionary(o);
        // The pop makes only ancestors count as cycles: one array stored under two keys is written
        // twice, without a cycle report.
        open_.pop_back();
    }

    ValueJsonOutput finish() && { return {std::move(out_).take(), hadCycle_}; }
    std::size_t length() const { return out_.length(); }

private:
    void list(const Array& array) {
        out_.put('[');
        bool first = true;
        for (const Value& item : array.items()) {
            if (!first) out_.put(',');
            first = false;
            if (item.isNumber()) {
                out_.putNumber(item.asNumber());
            } else if (!item.isObject()) {
                out_.putPrimitive(item);
            } else if (notStored(*item.asObject())) {
                out_.putPrimitive(Value());  // keeps its place as undefined
            } else {
                object(*item.asObject());
            }
        }
        out_.put(']');
    }

    void dictionary(const Object& o) {
        out_.put('{');
        bool first = true;
        for (const auto& slot : o.dynamicSlots()) {
            const Value& v = slot->value;
            if (v.isObject() && notStored(*v.asObject())) continue;  // functions are not stored
            if (!first) out_.put(',');
            first = false;
            out_.putKey(slot->name);
            if (v.isObject())
                object(*v.asObject());
            else
                out_.putPrimitive(v);
        }
        out_.put('}');
    }

    StoredText out_;
    std::vector<const Object*> open_;
    bool hadCycle_ = false;
};

}  // namespace

ValueJsonOutput writeValueJson(const Object& root, std::size_t sizeHint) {
    TreeWriter writer{StoredText(sizeHint)};
    writer.object(root);
    return std::move(writer).finish();
}

std::size_t storedLength(const Object& root) {
    TreeWriter writer{StoredText(StoredText::LengthOnly{})};
    writer.object(root);
    return writer.length();
}

}  // namespace platform
