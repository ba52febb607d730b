#pragma once
// Pop-up 1: the reset confirmation. Yes wipes the progress (flushed) and goes to the start screen.

#include <memory>

#include "shell/MenuScreen.h"

namespace shell {

class resetMenu : public MenuScreen {
public:
    static constexpr const char* kSymbol = "resetMenu";

    explicit resetMenu(std::weak_ptr<Document> document = {}) : MenuScreen(kSymbol, std::move(document)) {}
    void init();
    // Only the listeners: the document takes the pop-up off itself.
    void remove() override { removeListeners(); }

    void clickYes();
    void clickNo();
};

}  // namespace shell
