#pragma once
// A callable value with an identity. Functions made from a member function of an object hold that
// object weakly and compare equal to another function made from the same object and member, as
// the language's method closures do (so a listener can be removed with a fresh closure). Calling
// a function whose object has gone does nothing and gives undefined.

#include <functional>
#include <span>
#include <vector>

#include "platform/value/Object.h"

namespace platform {

using Args = std::span<const Value>;

class Function : public Object {
public:
    using Body = std::function<Value(Args)>;

    explicit Function(Body body) : Object(BuiltinKind::Function), body_(std::move(body)) {}

    static std::shared_ptr<Function> make(Body body) { return std::make_shared<Function>(std::move(body)); }
    // A function ignoring its arguments and result.
    static std::shared_ptr<Function> make(std::function<void()> body) {
        return make(Body([b = std::move(body)](Args) {
            b();
            return Value();
        }));
    }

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

    Value call(Args args = {}) const { return body_ ? body_(args) : Value(); }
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
    Body body_;
    std::weak_ptr<void> owner_;
    const void* key_ = nullptr;
};

using FunctionRef = std::shared_ptr<Function>;

}  // namespace platform
