#pragma once
// Base of the shell's menu screens and pop-ups: a library clip whose buttons are named children.
// Button handlers are weak mouse-up listeners that the screen keeps and takes off in remove().

#include <functional>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/Connections.h"
#include "platform/events/Event.h"
#include "shell/LinkButtons.h"
#include "shell/Screen.h"

namespace shell {

class Main;

class MenuScreen : public platform::MovieClip, public Screen {
public:
    using Handler = std::function<void(const platform::EventRef&)>;

    explicit MenuScreen(std::string_view symbol) : MovieClip(symbol) {}

    void update() override {}
    // Screens: listeners off, then off the document. Pop-ups override it to keep their place
    // (the document takes them off itself).
    void remove() override;
    bool removed() const { return removed_; }

protected:
    // A weak mouse-up listener on a button; a null button (an optional child that is absent) is skipped.
    void onMouseUp(const platform::DisplayObjectRef& button, Handler handler);
    void onMouseUp(std::string_view childName, Handler handler) {
        onMouseUp(getChildByName(childName), std::move(handler));
    }
    void removeListeners();
    void removeFromParent();

    // The document this screen is shown on (its display parent), or null.
    Main* document() const;

    // The platform boxes: on the web the rate box goes, elsewhere the download box.
    void removeStoreBox(int onMobile);
    // A link button: opens its page (and reports it where the family does).
    void wireLink(const platform::DisplayObjectRef& button, LinkButtons::Link link);
    void wireLink(std::string_view childName, LinkButtons::Link link) {
        wireLink(getChildByName(childName), link);
    }
    // The store links of whichever platform box is still shown.
    void wireStoreBoxes();
    // "otherBut" followed by 0 to 9: the family's games.
    void wireOtherGames();

    // The click of buttons that change screen or close a pop-up.
    static void click();

    bool removed_ = false;

    // Every listener and late call of the screen; remove() ends them all.
    platform::Connections connections_;
};

}  // namespace shell
