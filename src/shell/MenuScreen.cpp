#include "shell/MenuScreen.h"

#include "platform/events/MouseEvent.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace shell {

using platform::DisplayObjectRef;
using platform::MouseEvent;

void MenuScreen::onMouseUp(const DisplayObjectRef& button, Handler handler) {
    connections_.listen(button, MouseEvent::MOUSE_UP, std::move(handler));
}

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

Main* MenuScreen::document() const {
    return dynamic_cast<Main*>(parent());
}

void MenuScreen::removeStoreBox(int onMobile) {
    auto rateBox = getChildByName("rateBox");
    auto downloadBox = getChildByName("downloadBox");
    if (onMobile == 0 && rateBox)
        removeChild(rateBox);
    else if (downloadBox)
        removeChild(downloadBox);
}

void MenuScreen::wireLink(const DisplayObjectRef& button, LinkButtons::Link link) {
    onMouseUp(button, [this, link](const platform::EventRef&) {
        if (auto* main = document()) LinkButtons::open(*main, link);
    });
}

void MenuScreen::wireStoreBoxes() {
    auto box = [this](std::string_view name) {
        auto found = child<platform::DisplayObjectContainer>(name);
        return found && found->visible() ? found : nullptr;
    };
    if (auto download = box("downloadBox")) {
        wireLink(download->getChildByName("iosButton"), LinkButtons::Link::Social3);
        wireLink(download->getChildByName("androidButton"), LinkButtons::Link::Social4);
    }
    if (auto rate = box("rateBox")) wireLink(rate->getChildByName("rateButton"), LinkButtons::Link::Rate);
}

void MenuScreen::wireOtherGames() {
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "otherBut" + std::to_string(i);
        onMouseUp(getChildByName(name), [this, name](const platform::EventRef&) {
            if (auto* main = document()) LinkButtons::openOther(*main, name);
        });
    }
}

void MenuScreen::click() {
    Sounds::current().playSound("menuSelect", 0.3);
}

}  // namespace shell
