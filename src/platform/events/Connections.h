#pragma once
// The lifetime idiom of game classes: one member that owns every listener and every late call of
// its object.
//
//   platform::Connections connections_;      // a member of the class
//   connections_.listen(button, MouseEvent::MOUSE_UP, this, &pauseMenu::clickMain);
//   connections_.listen(stage, Event::DEACTIVATE, this, &Main::onAppDeactivated);
//   Tween::to(clip, 1, {{"alpha", 0}, {"onComplete", connections_.guard(this, &pauseMenu::savingProgress)}});
//   void remove() { connections_.disconnect(); ... }
//
// `disconnect()` (called by the owner's remove()) and the destruction of the owner take every
// listener off its target and turn every guarded call made so far into a call that does nothing,
// so a listener or a tween callback can never reach an object that is gone or removed. Listening
// again after a disconnect starts new connections. Handlers are member functions taking nothing or
// the event (any Event class; null when the event is of another class), or plain callables.
// A target that is not yet owned by a shared pointer (the owner itself, under construction) must
// live as long as the owner; any other target may go first.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

class Connections {
public:
    using Handler = std::function<void(const EventRef&)>;

    Connections() = default;
    ~Connections() { disconnect(); }
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Listens with a callable; a null target (an optional child that is absent) is skipped.
    void listen(EventDispatcher* target, const std::string& type, Handler handler, int priority = 0);

    template <class Owner>
    void listen(EventDispatcher* target, const std::string& type, Owner* owner, void (Owner::*method)(),
                int priority = 0) {
        listen(target, type, Handler([owner, method](const EventRef&) { (owner->*method)(); }), priority);
    }
    template <class Owner, class E>
    void listen(EventDispatcher* target, const std::string& type, Owner* owner,
                void (Owner::*method)(const std::shared_ptr<E>&), int priority = 0) {
        listen(target, type, Handler([owner, method](const EventRef& event) {
                   (owner->*method)(std::dynamic_pointer_cast<E>(event));
               }),
               priority);
    }
    // A member function taking bound values given here (a world number, a link).
    template <class Owner, class... P, class... A>
    requires(sizeof...(A) > 0 &&
             sizeof...(A) == sizeof...(P)) void listen(EventDispatcher* target, const std::string& type,
                                                       Owner* owner, void (Owner::*method)(P...),
                                                       A&&... bound) {
        listen(target, type, Handler([owner, method, ... values = std::forward<A>(bound)](const EventRef&) {
                   (owner->*method)(values...);
               }));
    }
    // The same with a target held by a shared pointer.
    template <class T, class... Rest>
    void listen(const std::shared_ptr<T>& target, const std::string& type, Rest&&... rest) {
        listen(static_cast<EventDispatcher*>(target.get()), type, std::forward<Rest>(rest)...);
    }

    // A function for a tween callback, a timer or any late call: it calls the body while these
    // connections last, and does nothing after disconnect() or the owner's destruction.
    FunctionRef guard(std::function<void()> body);
    template <class Owner, class... P, class... A>
    requires(sizeof...(A) == sizeof...(P)) FunctionRef
        guard(Owner* owner, void (Owner::*method)(P...), A&&... bound) {
        return guard(std::function<void()>(
            [owner, method, ... values = std::forward<A>(bound)] { (owner->*method)(values...); }));
    }

    // Takes the listeners of one type off one target (the others stay).
    void unlisten(EventDispatcher* target, const std::string& type);
    template <class T>
    void unlisten(const std::shared_ptr<T>& target, const std::string& type) {
        unlisten(static_cast<EventDispatcher*>(target.get()), type);
    }
    // Takes every listener off its target and ends every guarded call.
    void disconnect();
    // Listeners currently held.
    std::size_t size() const { return entries_.size(); }

private:
    struct Alive {};
    struct Entry {
        EventDispatcher* target = nullptr;
        std::weak_ptr<Object> life;  // empty when the target was not owned by a shared pointer
        bool owned = false;
        std::string type;
        FunctionRef function;
        std::shared_ptr<bool> on;
    };
    const std::shared_ptr<Alive>& alive();
    static void takeOff(const Entry& entry);

    std::shared_ptr<Alive> alive_;
    std::vector<Entry> entries_;
};

}  // namespace platform
