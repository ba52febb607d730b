#pragma once
// Pop-up 2: an information panel with a close button.

#include <memory>

#include "shell/MenuScreen.h"

namespace shell {

class infoMenu : public MenuScreen {
public:
    static constexpr const char* kSymbol = "infoMenu";

    explicit infoMenu(std::weak_ptr<Document> document = {}) : MenuScreen(kSymbol, std::move(document)) {}
    void init();
    // Only the listeners: the document takes the pop-up off itself.
    void remove() override { removeListeners(); }

    void clickNo();
};

}  // namespace shell
