/*
 * Turns JSON text into an object tree by handling the nlohmann SAX events directly in
 * ValueBuilder, without building a json document first. A stack of frames tracks each open object
 * or array. In an object, each key is recorded in the frame and the next value is stored under it.
 * Array items gather in per-depth scratch lists and become one Array when the array closes. On
 * close, a one-key object whose key is "$num" or "$undefined" is replaced by the value it stands
 * for. The first failure reason is kept in `error`, and readValueJson returns either the root
 * object or that reason.
 */
#include "platform/storage/ValueJsonReader.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/value/Array.h"

namespace platform {

namespace {

// Which marker, if any, an object frame's last key was; it is decoded only when that key is the
// object's only one.
enum class Marker { None, Number, Undefined };

// Builds values straight from the parser's events (no intermediate JSON document).
class ValueBuilder {
public:
    using json = nlohmann::json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    // Set only when the outermost object closes; stays null after any failure.
    ObjectRef root;
    std::string error;

    bool null() { return put(Value(Null{})); }
    bool boolean(bool b) { return put(Value(b)); }
    // Integers become doubles, so values past 2^53 round: 9007199254740993 reads as
    // 9007199254740992.
    bool number_integer(number_integer_t n) { return putNumber(static_cast<double>(n)); }
    bool number_unsigned(number_unsigned_t n) { return putNumber(static_cast<double>(n)); }
    bool number_float(number_float_t d, const string_t&) { return putNumber(d); }
    bool string(string_t& s) { return put(Value(std::move(s))); }
    bool binary(binary_t&) { return fail("binary data"); }

    // The depth is checked before the push, so no more than kMaxValueJsonDepth frames are ever
    // open.
    bool start_object(std::size_t) {
        if (!open()) return false;
        Frame f;
        f.object = std::make_shared<Object>();
        stack_.push_back(std::move(f));
        return true;
    }
    // The marker is judged on the raw key, before unescaping, so a written "$$num" becomes the
    // plain property "$num" and not a marker. `keys` counts every key, so a repeated key such as
    // {"$num":"NaN","$num":"NaN"} (keys = 2) stays a plain object.
    bool key(string_t& k) {
        Frame& f = stack_.back();
        ++f.keys;
        if (k == "$num")
            f.marker = Marker::Number;
        else if (k == "$undefined")
            f.marker = Marker::Undefined;
        else
            f.marker = Marker::None;
        // Names that began with "$" were written with one more "$".
        f.key = (k.size() >= 2 && k[0] == '$' && k[1] == '$') ? k.substr(1) : std::move(k);
        return true;
    }
    bool end_object() {
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        // {"$num":"Infinity"} puts +infinity into the enclosing frame. Finite texts such as "1"
        // are refused. An outermost marker object reaches put with an empty stack and is refused
        // as not an object.
        if (f.keys == 1 && f.marker != Marker::None) {
            Value inner = f.object->get(f.marker == Marker::Number ? "$num" : "$undefined");
            // The value is not looked at: {"$undefined":false} also gives undefined.
            if (f.marker == Marker::Undefined) return put(Value());
            if (!inner.isString()) return fail("a \"$num\" marker without a number text");
            const std::string& t = inner.asString();
            constexpr double inf = std::numeric_limits<double>::infinity();
            if (t == "NaN") return put(Value(std::numeric_limits<double>::quiet_NaN()));
            if (t == "Infinity") return put(Value(inf));
            if (t == "-Infinity") return put(Value(-inf));
            return fail("a \"$num\" marker with an unknown number text");
        }
        if (stack_.empty()) {
            root = std::move(f.object);
            return true;
        }
        return put(Value(f.object));
    }
    bool start_array(std::size_t) {
        if (!open()) return false;
        // A top-level array has no frame to go into, so it is refused here.
        if (stack_.empty()) return fail("the top level is not an object");
        Frame f;
        f.isArray = true;
        stack_.push_back(std::move(f));
        // Items gather in a scratch list kept per depth, so each array is allocated once, at its size.
        if (scratch_.size() < stack_.size()) scratch_.resize(stack_.size());
        scratch_[stack_.size() - 1].clear();
        return true;
    }
    bool end_array() {
        Items& items = scratch_[stack_.size() - 1];
        std::vector<Value> exact;
        exact.reserve(items.isNumber.size());
        auto number = items.numbers.begin();
        auto other = items.others.begin();
        // The two lists are merged back in source order using one cursor each. For [1,"a",2]:
        // numbers {1,2}, others {"a"}, isNumber {true,false,true}.
        for (const bool isNumber : items.isNumber) {
            if (isNumber)
                exact.emplace_back(*number++);
            else
                exact.push_back(std::move(*other++));
        }
        // The depth's scratch is emptied before the pop, so the finished array then goes into the
        // parent frame's own slot or scratch list.
        items.clear();
        stack_.pop_back();
        return put(Value(std::make_shared<Array>(std::move(exact))));
    }
    // The reason is the byte position plus the library message's text after its last ": ".
    // Returning false stops the parse.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        error = "not valid JSON at byte " + std::to_string(position);
        std::string what = e.what();
        auto colon = what.rfind(": ");
        if (colon != std::string::npos) error += " (" + what.substr(colon + 2) + ")";
        return false;
    }

private:
    // One open object or array. `object` stays null for arrays, and `key` is the name whose value
    // comes next.
    struct Frame {
        ObjectRef object;
        bool isArray = false;
        std::string key;
        int keys = 0;
        Marker marker = Marker::None;
    };

    bool open() {
        if (static_cast<int>(stack_.size()) >= kMaxValueJsonDepth) return fail("nested too deeply");
        return true;
    }
    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // In an array the value joins the depth's scratch list. In an object it is stored in the slot
    // for the last key.
    bool put(Value v) {
        if (stack_.empty()) return fail("the top level is not an object");
        Frame& f = stack_.back();
        if (f.isArray) {
            Items& items = scratch_[stack_.size() - 1];
            items.others.push_back(std::move(v));
            items.isNumber.push_back(false);
        } else {
            f.object->slot(f.key)->value = std::move(v);
        }
        return true;
    }
    // Inside an array the number is kept as a plain double. Elsewhere it is wrapped as a Value.
    bool putNumber(double d) {
        if (!stack_.empty() && stack_.back().isArray) {
            Items& items = scratch_[stack_.size() - 1];
            items.numbers.push_back(d);
            items.isNumber.push_back(true);
            return true;
        }
        return put(Value(d));
    }

    // The items of an open array: numbers (most of a large file) as plain doubles, anything else as
    // values, and which of the two each item is, in order. A long list of numbers then costs a
    // fifth of its values until the array is made.
    struct Items {
        std::vector<double> numbers;
        std::vector<Value> others;
        std::vector<bool> isNumber;
        void clear() {
            numbers.clear();
            others.clear();
            isNumber.clear();
        }
    };
    std::vector<Frame> stack_;
    std::vector<Items> scratch_;
};

}  // namespace

ValueJsonInput readValueJson(std::string_view text) {
    ValueBuilder builder;
    bool ok = false;
    try {
        // strict = true requires the text to be exactly one JSON value. Comments are not ignored,
        // so they are parse errors.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                       nlohmann::json::input_format_t::json, true, false);
    } catch (const nlohmann::json::exception& e) {
        builder.error = std::string("not valid JSON (") + e.what() + ")";
        ok = false;
    }
    if (!ok || !builder.root) {
        // A failure with no reason recorded is reported as a non-object top level.
        if (builder.error.empty()) builder.error = "the top level is not an object";
        return {nullptr, builder.error};
    }
    return {std::move(builder.root), {}};
}

}  // namespace platform
