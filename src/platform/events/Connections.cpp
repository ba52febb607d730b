/*
 * Records each listener together with a shared on-flag, and keeps a shared Alive token that
 * guarded calls watch. Taking a connection off clears its flag first, so a listener already
 * snapshotted by a dispatch under way does nothing, and only then removes it from its target.
 * Dropping alive_ expires every guarded call.
 */
#include "platform/events/Connections.h"

namespace platform {

const std::shared_ptr<Connections::Alive>& Connections::alive() {
    if (!alive_) alive_ = std::make_shared<Alive>();
    return alive_;
}

void Connections::listen(EventDispatcher* target, const std::string& type, Handler handler, int priority) {
    if (!target || !handler) return;
    // Off as soon as the connection ends, also for a dispatch already on its way.
    auto on = std::make_shared<bool>(true);
    auto function = Function::make(Function::Body([on, h = std::move(handler)](Args args) {
        if (*on) h(args.empty() ? nullptr : args[0].as<Event>());
        return Value();
    }));
    Entry entry;
    entry.on = on;
    entry.target = target;
    entry.life = target->weak_from_this();
    // A target not yet owned by a shared pointer has an empty weak reference. It is removed from
    // without any check, so it must still exist when these connections end.
    entry.owned = !entry.life.expired();
    entry.type = type;
    entry.function = function;
    entries_.push_back(std::move(entry));
    target->addEventListener(type, function, false, priority);
}

FunctionRef Connections::guard(std::function<void()> body) {
    std::weak_ptr<Alive> weak = alive();
    return Function::make(Function::Body([weak, b = std::move(body)](Args) {
        if (!weak.expired() && b) b();
        return Value();
    }));
}

void Connections::takeOff(const Entry& e) {
    *e.on = false;
    if (!e.owned) {
        e.target->removeEventListener(e.type, e.function);
    } else if (auto keep = e.life.lock()) {
        e.target->removeEventListener(e.type, e.function);
    }
}

void Connections::unlisten(EventDispatcher* target, const std::string& type) {
    std::vector<Entry> off;
    std::erase_if(entries_, [&](Entry& e) {
        if (e.target != target || e.type != type) return false;
        off.push_back(std::move(e));
        return true;
    });
    for (auto& e : off) takeOff(e);
}

void Connections::disconnect() {
    alive_ = nullptr;
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries) takeOff(e);
}

}  // namespace platform
