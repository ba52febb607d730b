#pragma once
// A callable value with an identity. Functions made from a member function of an object hold that
// object weakly and compare equal to another function made from the same object and member, as
// the language's method closures do (so a listener can be removed with a fresh closure). Calling
// a function whose object has gone does nothing and gives undefined.

#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "platform/value/Object.h"

namespace platform {

using Args = std::span<const Value>;

class Function : public Object {
public:
    using Body = std::function<Value(Args)>;
    // A body that takes no arguments and gives no result, kept as it is (not wrapped in a Body), so
    // a call reaches it without one more indirection.
    using Action = std::function<void()>;

    explicit Function(Body body) : Object(BuiltinKind::Function), body_(std::move(body)) {}
    explicit Function(Action action) : Object(BuiltinKind::Function), body_(std::move(action)) {}

    static std::shared_ptr<Function> make(Body body) { return std::make_shared<Function>(std::move(body)); }
    // A function ignoring its arguments and result.
    static std::shared_ptr<Function> make(Action body) { return std::make_shared<Function>(std::move(body)); }

    // A method closure: `owner` held weakly; identity is (owner, key).
    template <class T>
    static std::shared_ptr<Function> bind(const std::shared_ptr<T>& owner, const void* key,
                                          std::function<Value(T&, Args)> body) {
        std::weak_ptr<T> weak = owner;
        auto f = make(Body([weak, b = std::move(body)](Args a) -> Value {
            if (auto o = weak.lock()) return b(*o, a);
            return Value();
        }));
        f->owner_ = owner;
        f->key_ = key;
        return f;
    }

    std::string className() const override { return "Function"; }
    std::string toString() const override { return "function Function() {}"; }

    Value call(Args args = {}) const {
        if (const Action* action = std::get_if<Action>(&body_)) {
            if (*action) (*action)();
            return Value();
        }
        const Body& body = *std::get_if<Body>(&body_);
        return body ? body(args) : Value();
    }
    Value operator()(std::initializer_list<Value> args) const {
        return call(Args(args.begin(), args.size()));
    }

    // Identity: the same object, or the same (owner, key) method closure.
    bool sameAs(const Function& other) const {
        if (this == &other) return true;
        return key_ && key_ == other.key_ && !owner_.owner_before(other.owner_) &&
               !other.owner_.owner_before(owner_);
    }
    // True when this is a method closure whose object has been destroyed.
    bool ownerGone() const { return key_ && owner_.expired(); }

private:
    std::variant<Body, Action> body_;
    std::weak_ptr<void> owner_;
    const void* key_ = nullptr;
};

using FunctionRef = std::shared_ptr<Function>;

}  // namespace platform
