#pragma once
// Base of the shell's menu screens and pop-ups: a library clip whose buttons are named children.
// Button handlers are member functions listening through the screen's connections, which
// remove() ends. A screen talks to the document through its interface and reads the link settings
// through theirs; it holds both weakly (the document owns the screen).

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/Connections.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "shell/Document.h"
#include "shell/LinkButtons.h"
#include "shell/Screen.h"
#include "shell/ScreenSettings.h"

namespace shell {

class MenuScreen : public platform::MovieClip, public Screen {
public:
    // The menu button the start screen and the world select put in their corner.
    static constexpr const char* kMenuButtonSymbol = "menuKnopMC";

    explicit MenuScreen(std::string_view symbol, std::weak_ptr<Document> document = {},
                        std::weak_ptr<const ScreenSettings> settings = {})
        : MovieClip(symbol), document_(std::move(document)), settings_(std::move(settings)) {}

    void update() override {}
    // Screens: listeners off, then off the document. Pop-ups override it to keep their place
    // (the document takes them off itself).
    void remove() override;
    bool removed() const { return removed_; }

protected:
    // A mouse-up listener on a button: a member function of the screen, with values bound to it if
    // any; a null button (an optional child that is absent) is skipped.
    //   onMouseUp("continueBut", &startMenu::continueLevel);
    template <class S, class... P, class... A>
    void onMouseUp(const platform::DisplayObjectRef& button, void (S::*method)(P...), A&&... bound) {
        connections_.listen(button, platform::MouseEvent::MOUSE_UP, static_cast<S*>(this), method,
                            std::forward<A>(bound)...);
    }
    template <class S, class... P, class... A>
    void onMouseUp(std::string_view childName, void (S::*method)(P...), A&&... bound) {
        onMouseUp(getChildByName(childName), method, std::forward<A>(bound)...);
    }
    void removeListeners();
    void removeFromParent();

    // The document the screen was made for, or null once it is gone.
    std::shared_ptr<Document> document() const { return document_.lock(); }
    // The link settings, or null once they are gone.
    std::shared_ptr<const ScreenSettings> settings() const { return settings_.lock(); }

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
    void openLink(LinkButtons::Link link);
    void openOtherGame(const std::string& buttonName);

    // The click of buttons that change screen or close a pop-up.
    static void click();

    bool removed_ = false;

    // Every listener and late call of the screen; remove() ends them all.
    platform::Connections connections_;

private:
    std::weak_ptr<Document> document_;
    std::weak_ptr<const ScreenSettings> settings_;
};

}  // namespace shell
