#pragma once
// A pleasant way for C++ code to build a tween's `vars` dictionary:
//
//   Tween::to(clip, 0.5, {{"alpha", 0}, {"ease", Back::easeOut}, {"onComplete", [this] { done(); }}});
//
// Each entry becomes a dynamic property of a plain Object, so the tween sees the same dynamic
// dictionary the engine is specified for (keys can still be read, added and deleted by name).
// Callables become platform::Function values.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/value/Array.h"
#include "platform/value/Function.h"

namespace tween {

struct VarsEntry {
    std::string key;
    platform::Value value;

    // (Callables are excluded here: a captureless lambda would otherwise convert to a boolean.)
    template <class V>
    requires(std::constructible_from<platform::Value, V> && !std::invocable<V> &&
             !std::invocable<V, platform::Args>) VarsEntry(std::string k, V&& v)
        : key(std::move(k)), value(std::forward<V>(v)) {}

    // A callable taking no arguments (its result is ignored).
    template <class F>
    requires std::invocable<F> VarsEntry(std::string k, F&& f)
        : key(std::move(k)), value(platform::Function::make(std::function<void()>(std::forward<F>(f)))) {}

    // A callable taking the callback arguments.
    template <class F>
    requires(!std::invocable<F> && std::invocable<F, platform::Args>) VarsEntry(std::string k, F&& f)
        : key(std::move(k)),
          value(platform::Function::make(
              platform::Function::Body([g = std::forward<F>(f)](platform::Args a) mutable {
                  if constexpr (std::is_void_v<std::invoke_result_t<F, platform::Args>>) {
                      g(a);
                      return platform::Value();
                  } else {
                      return platform::Value(g(a));
                  }
              }))) {}
};

// A vars dictionary from entries, in order.
platform::ObjectRef makeVars(std::initializer_list<VarsEntry> entries);
// An array value for the "...Params" keys.
inline platform::ArrayRef params(std::initializer_list<platform::Value> items) {
    return std::make_shared<platform::Array>(items);
}

}  // namespace tween
