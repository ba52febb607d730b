/*
 * Shows a warning label at the top of its parent that removes itself when its timer completes or
 * when its "hide" link is followed.
 */
#include "analytics/visual/Warning.h"

#include "analytics/visual/Style.h"
#include "platform/time/TimerEvent.h"
#include "platform/value/Function.h"

namespace analytics {

namespace {
// Only its address is used, as the key passed to Function::bind.
const char kWarningTimeout = 0;
}

Warning::Warning(std::string text, int timeout)
    : Label(std::move(text), "uiWarning", Style::warningColor, &Align::top, false), timeout_(timeout) {
    margin.top = 32;
}

Warning::~Warning() {
    if (timer_) timer_->stop();
}

void Warning::attach() {
    Label::attach();
    // A timeout of 0 makes no timer, so the warning stays until it is closed.
    if (timeout_ == 0) return;
    timer_ = std::make_shared<platform::Timer>(timeout_, 1);
    timer_->addEventListener(
        platform::TimerEvent::TIMER_COMPLETE,
        platform::Function::bind<Warning>(self<Warning>(), &kWarningTimeout, [](Warning& s, platform::Args) {
            s.close();
            return platform::Value();
        }));
    timer_->start();
}

void Warning::close() {
    // No-op once the warning is detached.
    if (auto* p = parent()) p->removeChild(this);
}

void Warning::onLink(const std::string& link) {
    if (link == "hide") close();
}

}  // namespace analytics
