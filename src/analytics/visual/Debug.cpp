/*
 * Implements the scrolling debug log. Each instance takes its name from a per-session counter.
 * Messages are split into lines and appended, and the visible window is worked out from the end
 * with an offset, linediff_, that the arrow keys move. The key listener is added on attach and
 * removed on dispose with a binding built from the same object and key.
 */
#include "analytics/visual/Debug.h"

#include <algorithm>

#include "platform/core/Session.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/value/Function.h"

namespace analytics {

namespace {

// Instance names number the debug logs of a run: the count starts again with each session.
struct DebugCount {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    unsigned next = 0;
};

unsigned nextDebugNumber() {
    return platform::Session::current().part<DebugCount>().next++;
}

}  // namespace

namespace {
// Only its address is used, as the key given to both bind calls so that attach and dispose name
// the same listener.
const char kDebugKeyDown = 0;

// Always returns at least one line: "" gives one empty line, and "a\nb\n" gives "a", "b" and "".
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = s.find('\n', start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
}  // namespace

Debug::Debug(std::uint32_t color, const Align* align, bool stick)
    : Label("", "uiLabel", color, align ? align : &Align::bottom, stick) {
    setName("Debug" + std::to_string(nextDebugNumber()));
    selectable = true;
}

void Debug::attach() {
    Label::attach();
    auto me = self<Debug>();
    addEventListener(platform::KeyboardEvent::KEY_DOWN,
                     platform::Function::bind<Debug>(me, &kDebugKeyDown, [](Debug& d, platform::Args a) {
                         if (!a.empty())
                             if (auto e = a[0].as<platform::KeyboardEvent>()) d.onKey(e->keyCode());
                         return platform::Value();
                     }));
}

unsigned Debug::forcedWidth() const {
    if (auto* p = dynamic_cast<const UISprite*>(parent()))
        return std::min(preferredForcedWidth_, p->forcedWidth());
    return Label::forcedWidth();
}

void Debug::write(const std::string& message, bool bold) {
    // Bold wraps each line separately, so tags never span lines. Direction 0 keeps the current
    // scroll offset.
    for (const std::string& line : splitLines(message)) lines_.push_back(bold ? "<b>" + line + "</b>" : line);
    show(getLinesToDisplay(0));
}

std::vector<std::string> Debug::getLinesToDisplay(int direction) {
    // Up to maxLines + 1 lines are all shown and the offset is left alone. For example, 17 lines
    // show in full when maxLines is 16.
    if (lines_.size() <= maxLines + 1) return lines_;
    // The offset rises only while it is at most 0, so it never passes 1, but arrow-up presses
    // lower it without limit.
    if (linediff_ <= 0 || direction < 0) linediff_ += direction;
    const long start = static_cast<long>(lines_.size()) - static_cast<long>(maxLines) + linediff_;
    // Past the first line (more arrow-up presses than hidden lines) the window stays at the top.
    const long size = static_cast<long>(lines_.size());
    const long first = std::max(0L, start);
    const long end = std::min(size, first + static_cast<long>(maxLines));
    return std::vector<std::string>(lines_.begin() + first, lines_.begin() + end);
}

void Debug::onKey(int keyCode) {
    int direction = 0;
    if (keyCode == 40) {
        direction = 1;
    } else if (keyCode == 38) {
        direction = -1;
    } else {
        // Any other key returns without redrawing.
        return;
    }
    show(getLinesToDisplay(direction));
}

void Debug::show(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    setText(text);
}

void Debug::dispose() {
    auto me = self<Debug>();
    // The binding is built from the same object and key address as the one added in attach. Its
    // body does nothing.
    removeEventListener(platform::KeyboardEvent::KEY_DOWN,
                        platform::Function::bind<Debug>(
                            me, &kDebugKeyDown, [](Debug&, platform::Args) { return platform::Value(); }));
    Label::dispose();
}

}  // namespace analytics
