/*
 * Builds and runs the tracker's debug panel on the stage of a display object that is held only
 * weakly. init() builds the main panel once the stage is reachable; every later widget is put into
 * that panel by looking it up by name, so the panel must already be on the stage. Infos, warnings
 * and GIF request alerts each allow one visible widget: further messages wait in FIFO queues, and
 * the widget's removal from the stage frees the slot and shows the next one. Other alerts are
 * added at once and stack. Text is cut into lines of at most 85 characters before it is shown and
 * logged.
 */
#include "analytics/visual/Layout.h"

#include "analytics/API.h"
#include "analytics/GIFRequest.h"
#include "analytics/visual/Alert.h"
#include "analytics/visual/FailureAlert.h"
#include "analytics/visual/GIFRequestAlert.h"
#include "analytics/visual/Info.h"
#include "analytics/visual/Style.h"
#include "analytics/visual/SuccessAlert.h"
#include "analytics/visual/Warning.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/value/Function.h"

namespace analytics {

namespace {
// Only the addresses of these objects are used: each is a distinct object, so each gives
// Function::bind a distinct key for its listener.
const char kLayoutKeyDown = 0, kInfoGone = 0, kWarningGone = 0, kGRAlertGone = 0;
// addToPanel finds the main panel among the stage's children by this name, which the Panel
// constructor sets with setName.
constexpr const char* kPanelName = "analytics";

// Removes every line feed, so the log gets one run of text that filterMaxChars can then cut at 66
// columns.
std::string withoutLineFeeds(std::string s) {
    std::erase(s, '\n');
    return s;
}
}  // namespace

Layout::Layout(const DebugConfigurationRef& debug, const std::shared_ptr<platform::DisplayObject>& display)
    : display_(display), debug_(debug) {}

// Null while the display object is expired or is not on a stage; isAvailable and every stage
// operation depend on this.
platform::Stage* Layout::stage() const {
    auto display = display_.lock();
    return display ? display->stage() : nullptr;
}

bool Layout::isAvailable() {
    return stage() != nullptr;
}

void Layout::init() {
    platform::Stage* s = stage();
    // Without a stage nothing is built. The panel is made when the display object is added to the
    // stage, and never if the object has already expired.
    if (!s) {
        // The document is put on the stage after it made its tracker: build the panel then.
        static const char kAdded = 0;
        if (auto display = display_.lock())
            display->addEventListener(
                platform::Event::ADDED_TO_STAGE,
                platform::Function::bind<Layout>(shared_from_this(), &kAdded, [](Layout& l, platform::Args) {
                    // The guard keeps a second ADDED_TO_STAGE from building a second main panel.
                    if (!l.mainPanel_) l.init();
                    return platform::Value();
                }));
        return;
    }
    // The panel keeps 20 pixels less than the stage in each direction, e.g. an 800x600 stage gives
    // a 780x580 panel.
    const unsigned W = static_cast<unsigned>(s->stageWidth() - 20);
    const unsigned H = static_cast<unsigned>(s->stageHeight() - 20);
    mainPanel_ = UISprite::make<Panel>(kPanelName, W, H, Style::backgroundColor, Style::borderColor, 0.3,
                                       &Align::top, false);
    mainPanel_->setTitle("Analytics v" + API::version().toString());
    // The panel must be on the stage before createVisualDebug, whose addToPanel looks the panel up
    // on the stage by name.
    addToStage(mainPanel_);
    bringToFront(mainPanel_);
    // Collapses the new panel to its title when the configuration asks for it.
    if (auto debug = debug_.lock(); debug && debug->minimizedOnStart) mainPanel_->onToggle();
    createVisualDebug();
    // The key listener goes on the stage, so the show/hide and destroy keys work whatever has
    // focus.
    s->addEventListener(platform::KeyboardEvent::KEY_DOWN,
                        platform::Function::bind<Layout>(
                            shared_from_this(), &kLayoutKeyDown, [](Layout& l, platform::Args a) {
                                // Events without arguments, or whose first argument is not a
                                // keyboard event, are ignored.
                                if (!a.empty())
                                    if (auto e = a[0].as<platform::KeyboardEvent>()) l.onKey(e->keyCode());
                                return platform::Value();
                            }));
}

void Layout::destroy() {
    // Closing the panel also removes every widget inside it. The configuration's layout is cleared
    // so it no longer points here.
    if (mainPanel_) mainPanel_->close();
    if (auto debug = debug_.lock()) debug->layout = nullptr;
}

void Layout::addToStage(const platform::ObjectRef& visual) {
    // Objects that are not display objects, or calls made without a stage, are ignored.
    auto object = std::dynamic_pointer_cast<platform::DisplayObject>(visual);
    if (platform::Stage* s = stage(); s && object) s->addChild(object);
}

void Layout::bringToFront(const platform::ObjectRef& visual) {
    auto object = std::dynamic_pointer_cast<platform::DisplayObject>(visual);
    // Only direct children of the stage are moved; index numChildren - 1 is the topmost.
    if (platform::Stage* s = stage(); s && object && object->parent() == s)
        s->setChildIndex(object, s->numChildren() - 1);
}

void Layout::addToPanel(const std::string& name, const platform::ObjectRef& visual) {
    platform::Stage* s = stage();
    // Only the stage's direct children are searched by name. Without a stage the lookup fails and
    // the trace below is written.
    auto panel = s ? std::dynamic_pointer_cast<Panel>(s->getChildByName(name)) : nullptr;
    auto object = std::dynamic_pointer_cast<platform::DisplayObject>(visual);
    if (!panel) {
        platform::trace("panel \"" + name + "\" not found");
        return;
    }
    // A visual that is not a display object is dropped without a trace.
    if (object) panel->addData(object);
}

void Layout::createVisualDebug() {
    // Returns at once on later calls, so only one log widget is made.
    if (visualDebug) return;
    visualDebug = UISprite::make<Debug>(Style::backgroundColor, &Align::bottom, true);
    addToPanel(kPanelName, visualDebug);
    hasDebug_ = true;
    // The log gets keyboard focus.
    if (platform::Stage* s = stage()) s->setFocus(visualDebug);
}

void Layout::createPanel(const std::string& name, unsigned width, unsigned height) {
    // Extra panels are centred on the stage and use the same colours and 0.3 alpha as the main
    // panel.
    auto panel = UISprite::make<Panel>(name, width, height, Style::backgroundColor, Style::borderColor, 0.3,
                                       &Align::center, false);
    addToStage(panel);
    bringToFront(panel);
}

// When the widget leaves the stage, the handler frees its slot and shows the next queued message.
// The key keeps the listeners of infos, warnings and request alerts apart.
void Layout::listenForRemoval(const platform::DisplayObjectRef& widget, const char* key,
                              void (Layout::*handler)()) {
    widget->addEventListener(
        platform::Event::REMOVED_FROM_STAGE,
        platform::Function::bind<Layout>(shared_from_this(), key, [handler](Layout& l, platform::Args) {
            (l.*handler)();
            return platform::Value();
        }));
}

void Layout::createInfo(const std::string& message) {
    // A message waits while one is already shown or while there is no stage. It is shown when
    // clearInfo runs after the current info is removed.
    if (hasInfo_ || !isAvailable()) {
        infoQueue_.push_back(message);
        return;
    }
    const std::string text = filterMaxChars(message);
    hasInfo_ = true;
    auto debug = debug_.lock();
    // The timeout falls back to 1000 when the configuration has expired.
    auto info = UISprite::make<Info>(text, static_cast<int>(debug ? debug->infoTimeout : 1000));
    addToPanel(kPanelName, info);
    listenForRemoval(info, &kInfoGone, &Layout::clearInfo);
    if (visualDebug) visualDebug->write(text);
}

void Layout::createWarning(const std::string& message) {
    // Same rule as createInfo, with a 1500 fallback timeout and a bold log line.
    if (hasWarning_ || !isAvailable()) {
        warningQueue_.push_back(message);
        return;
    }
    const std::string text = filterMaxChars(message);
    hasWarning_ = true;
    auto debug = debug_.lock();
    auto warning = UISprite::make<Warning>(text, static_cast<int>(debug ? debug->warningTimeout : 1500));
    addToPanel(kPanelName, warning);
    listenForRemoval(warning, &kWarningGone, &Layout::clearWarning);
    if (visualDebug) visualDebug->writeBold(text);
}

void Layout::clearInfo() {
    // The flag is reset before the next message is shown, or createInfo would put it straight back
    // in the queue. For example, with queue [a, b], a is shown and b stays queued.
    hasInfo_ = false;
    if (infoQueue_.empty()) return;
    const std::string next = infoQueue_.front();
    infoQueue_.erase(infoQueue_.begin());
    createInfo(next);
}

void Layout::clearWarning() {
    hasWarning_ = false;
    if (warningQueue_.empty()) return;
    const std::string next = warningQueue_.front();
    warningQueue_.erase(warningQueue_.begin());
    createWarning(next);
}

void Layout::createAlert(const std::string& message) {
    // Alerts are not queued: each call adds another alert, so they stack in the panel.
    const std::string text = filterMaxChars(message);
    auto alert = UISprite::make<Alert>(text, std::vector<AlertAction>{AlertAction("Close", "close", "close")},
                                       "uiAlert", Style::alertColor, &Align::center, false, true);
    addToPanel(kPanelName, alert);
    if (visualDebug) visualDebug->writeBold(text);
}

void Layout::createSuccessAlert(const std::string& message) {
    auto debug = debug_.lock();
    const bool verbose = debug && debug->verbose();
    // In verbose mode the text is cut at 85 characters and the button reads "Close". Otherwise the
    // text is kept whole and the button reads "X".
    const std::string text = verbose ? filterMaxChars(message) : message;
    AlertAction action(verbose ? "Close" : "X", "close", "close");
    addToPanel(kPanelName, UISprite::make<SuccessAlert>(debug, text, std::vector<AlertAction>{action}));
    // The verbose log line loses its line feeds and is then cut at 66 columns, e.g. a
    // 150-character message is logged as pieces of 66, 66 and 18.
    if (visualDebug) visualDebug->writeBold(verbose ? filterMaxChars(withoutLineFeeds(text), 66) : text);
}

void Layout::createFailureAlert(const std::string& message) {
    auto debug = debug_.lock();
    const bool verbose = debug && debug->verbose();
    const std::string text = verbose ? filterMaxChars(message) : message;
    AlertAction action(verbose ? "Close" : "X", "close", "close");
    addToPanel(kPanelName, UISprite::make<FailureAlert>(debug, text, std::vector<AlertAction>{action}));
    if (visualDebug) visualDebug->writeBold(verbose ? filterMaxChars(withoutLineFeeds(text), 66) : text);
}

void Layout::createGIFRequestAlert(const std::string& message, const std::string& requestUrl,
                                   GIFRequest* ref) {
    // A null pointer, or a request not owned by a shared_ptr, leaves the weak pointer empty, so
    // the OK button later does nothing.
    std::weak_ptr<GIFRequest> weak;
    if (ref) weak = ref->weak_from_this();
    showGIFRequestAlert(message, requestUrl, weak);
}

void Layout::showGIFRequestAlert(const std::string& message, const std::string& requestUrl,
                                 const std::weak_ptr<GIFRequest>& ref) {
    // Only one request alert is visible at a time. Later ones wait along with their URL and their
    // request.
    if (hasGRAlert_) {
        GRAlertQueue_.emplace_back(message, requestUrl, ref);
        return;
    }
    hasGRAlert_ = true;
    const std::string text = filterMaxChars(message);
    // The OK action holds only a weak pointer, so clicking it sends the request only if the
    // request still exists.
    AlertAction ok("OK", "ok", std::function<void()>([ref, requestUrl] {
                       if (auto request = ref.lock()) request->sendRequest(requestUrl);
                   }));
    AlertAction cancel("Cancel", "cancel", "close");
    auto alert = UISprite::make<GIFRequestAlert>(text, std::vector<AlertAction>{ok, cancel});
    addToPanel(kPanelName, alert);
    listenForRemoval(alert, &kGRAlertGone, &Layout::clearGRAlert);
    auto debug = debug_.lock();
    if (visualDebug)
        visualDebug->write(debug && debug->verbose() ? filterMaxChars(withoutLineFeeds(text), 66) : text);
}

void Layout::clearGRAlert() {
    // Frees the slot and shows the oldest queued request alert, in FIFO order.
    hasGRAlert_ = false;
    if (GRAlertQueue_.empty()) return;
    const HeldRequest next = GRAlertQueue_.front();
    GRAlertQueue_.erase(GRAlertQueue_.begin());
    showGIFRequestAlert(std::get<0>(next), std::get<1>(next), std::get<2>(next));
}

std::string Layout::filterMaxChars(const std::string& message, int maxCharPerLine) const {
    // A width of 0 uses maxCharPerLine_, which is 85.
    const std::size_t width =
        static_cast<std::size_t>(maxCharPerLine == 0 ? maxCharPerLine_ : maxCharPerLine);
    std::string out;
    bool firstPiece = true;
    // Adds a line feed before every piece except the first, so the output has no extra leading or
    // trailing break.
    auto emit = [&](const std::string& piece) {
        if (!firstPiece) out += '\n';
        out += piece;
        firstPiece = false;
    };
    std::size_t start = 0;
    while (true) {
        // Works one source line at a time. For example, with width 4, "abcdefghij\nxy" becomes
        // "abcd\nefgh\nij\nxy".
        const std::size_t end = message.find('\n', start);
        std::string line = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A line exactly as long as the width is not split. An empty line, including one left by a
        // trailing line feed, stays as an empty piece.
        while (line.size() > width) {
            emit(line.substr(0, width));
            line.erase(0, width);
        }
        emit(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

void Layout::onKey(int keyCode) {
    auto debug = debug_.lock();
    // The key codes fall back to 32 and 8 when the configuration has expired.
    const int showHide = debug ? debug->showHideKey : 32;
    const int destroyKey = debug ? debug->destroyKey : 8;
    // The show/hide key is checked first, so if both codes are equal that key only toggles the
    // panel.
    if (keyCode == showHide) {
        // This hides or shows the whole panel, which differs from collapsing it to its title with
        // onToggle.
        if (mainPanel_) mainPanel_->setVisible(!mainPanel_->visible());
    } else if (keyCode == destroyKey) {
        destroy();
    }
}

}  // namespace analytics
