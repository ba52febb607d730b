/*
 * Runs an info strip's lifetime. attach starts a timer of timeout_ with a repeat count of 1, and
 * its completion removes the strip from its parent. The destructor stops a timer that is still
 * running.
 */
#include "analytics/visual/Info.h"

#include "analytics/visual/Style.h"
#include "platform/time/TimerEvent.h"
#include "platform/value/Function.h"

namespace analytics {

namespace {
const char kInfoTimeout = 0;
}

Info::Info(std::string text, int timeout)
    : Label(std::move(text), "uiInfo", Style::infoColor, &Align::top, true), timeout_(timeout) {}

Info::~Info() {
    if (timer_) timer_->stop();
}

void Info::attach() {
    Label::attach();
    // A timeout of 0 starts no timer, so the strip stays until "hide" is clicked or something else
    // removes it.
    if (timeout_ == 0) return;
    timer_ = std::make_shared<platform::Timer>(timeout_, 1);
    timer_->addEventListener(
        platform::TimerEvent::TIMER_COMPLETE,
        platform::Function::bind<Info>(self<Info>(), &kInfoTimeout, [](Info& s, platform::Args) {
            s.close();
            return platform::Value();
        }));
    timer_->start();
}

void Info::close() {
    if (auto* p = parent()) p->removeChild(this);
}

void Info::onLink(const std::string& link) {
    if (link == "hide") close();
}

}  // namespace analytics
