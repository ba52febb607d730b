/*
 * Implements the shared helpers of menu screens. remove() marks the screen removed, ends all its
 * listeners, and then takes it off its parent. The wiring helpers attach mouse-up listeners that
 * send link buttons to LinkButtons. The document and link settings are looked up at click time, so
 * once either is gone a click does nothing.
 */
#include "shell/MenuScreen.h"

#include "platform/events/MouseEvent.h"
#include "shell/Sounds.h"

namespace shell {

using platform::DisplayObjectRef;
using platform::MouseEvent;

void MenuScreen::removeListeners() {
    connections_.disconnect();
}

void MenuScreen::removeFromParent() {
    if (auto* p = parent()) p->removeChild(this);
}

void MenuScreen::remove() {
    removed_ = true;
    removeListeners();
    removeFromParent();
}

// On the web (onMobile 0), the rate box goes when present; otherwise the download box goes.
// wireStoreBoxes then wires whichever box is left and visible.
void MenuScreen::removeStoreBox(int onMobile) {
    auto rateBox = getChildByName("rateBox");
    auto downloadBox = getChildByName("downloadBox");
    if (onMobile == 0 && rateBox)
        removeChild(rateBox);
    else if (downloadBox)
        removeChild(downloadBox);
}

void MenuScreen::wireLink(const DisplayObjectRef& button, LinkButtons::Link link) {
    onMouseUp(button, &MenuScreen::openLink, link);
}

void MenuScreen::openLink(LinkButtons::Link link) {
    auto doc = document();
    auto links = settings();
    if (doc && links) LinkButtons::open(*doc, links->linkAddresses(), link);
}

void MenuScreen::openOtherGame(const std::string& buttonName) {
    if (auto links = settings()) LinkButtons::openOther(links->linkAddresses(), buttonName);
}

void MenuScreen::wireStoreBoxes() {
    auto shownBox = [this](std::string_view name) {
        auto box = child<platform::DisplayObjectContainer>(name);
        return box && box->visible() ? box : nullptr;
    };
    if (auto download = shownBox("downloadBox")) {
        wireLink(download->child("iosButton"), LinkButtons::Link::Social3);
        wireLink(download->child("androidButton"), LinkButtons::Link::Social4);
    }
    if (auto rate = shownBox("rateBox")) wireLink(rate->child("rateButton"), LinkButtons::Link::Rate);
}

// Wires otherBut0 to otherBut9 by name; absent children give null buttons, which onMouseUp skips.
void MenuScreen::wireOtherGames() {
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "otherBut" + std::to_string(i);
        onMouseUp(name, &MenuScreen::openOtherGame, name);
    }
}

void MenuScreen::click() {
    Sounds::current().playSound("menuSelect", 0.3);
}

}  // namespace shell
