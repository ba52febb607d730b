#pragma once
// The one way to make a game object: owned by a shared pointer first, then initialised. The
// constructor takes the collaborators and stores them; a public `init()`, when the class has one,
// does what needs the object owned (listeners, guarded calls, tweens of itself, shared_from_this).
//
//   class startMenu : public MenuScreen {
//   public:
//       startMenu(int level, std::weak_ptr<Document> document);
//       void init();
//   };
//   auto screen = platform::create<startMenu>(level, document);

#include <memory>
#include <utility>

namespace platform {

template <class T, class... A>
std::shared_ptr<T> create(A&&... args) {
    auto object = std::make_shared<T>(std::forward<A>(args)...);
    if constexpr (requires { object->init(); }) object->init();
    return object;
}

}  // namespace platform
